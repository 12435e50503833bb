#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <QString>

// The data module of the sub-element pick list: the court's sub-elements of
// one element, searched by the beginning of the sub-element or a part of
// the description.
class TDM_ListaCATEC : public QObject {
    Q_OBJECT
public:
    static QString mensagemAusente()
    {
        return QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares (Morvex)\r\r"
                              "Instale a Atualização ");
    }

    explicit TDM_ListaCATEC(QObject* parent = nullptr);

    ClientDataSet cdsDados{QStringLiteral("cdsDados")};
    // The file, with its folder.
    QString _ARQUIVO;

    // Reads the file and lists the element's rows (searching at once when a
    // code is given), on the row of the category's sub-element when there
    // is one. A missing file raises the message above.
    void _Show(const QString& codigo, const QString& elemento, const QString& desdobro);
    void _Pesquisar(const QString& codigo, const QString& descricao, const QString& elemento);
};
