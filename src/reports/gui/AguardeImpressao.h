#pragma once

class QWidget;

// The wait window while a report is prepared ("Aguarde Gerando
// Impressão..." or the window's own words), freed when the object goes,
// also when the preparation fails.
class AguardeImpressao {
public:
    explicit AguardeImpressao(QWidget* owner, const char* legenda = nullptr);
    ~AguardeImpressao();
    AguardeImpressao(const AguardeImpressao&) = delete;
    AguardeImpressao& operator=(const AguardeImpressao&) = delete;
};
