#pragma once

#include <QString>

// The module's parameter file TCEPBPARAM.INI in the exercise's data folder:
// the output folder and court unit code of the last run, the text editor,
// and the position of the generator window's splitter. Every read and
// write opens the file and closes it again; a missing file or key reads as
// empty text.
class TCEPBParam {
public:
    explicit TCEPBParam(const QString& dataFolder);

    static QString fileName() { return QStringLiteral("TCEPBPARAM.INI"); }
    const QString& path() const { return m_path; }

    QString caminho() const;                 // PCEPB/CAMINHO
    QString unidade() const;                 // PCEPB/UNIDADE
    QString blocoNotas() const;              // PCEPB/BLOCO_NOTAS
    void gravarCaminhoUnidade(const QString& caminho, const QString& unidade);
    // Why the output folder `caminho` cannot be kept in the file, in
    // Portuguese, naming the file; empty when it can. The file is
    // Windows-1252, as the host suite's programs read it: a folder whose
    // name has characters outside it would come back as another folder
    // ("ő" as "o", "文" as "?"). A damaged file, one made read-only or
    // something else under its name cannot be written either.
    QString recusaGravacao(const QString& caminho) const;
    void gravarBlocoNotas(const QString& editor);

    // The splitter's position (the upper pane's share). Written when the
    // window closes and read when a logged error brings the error grid into
    // view, both under one section. A value that is not a whole number from
    // 1 to 98 reads as 70: empty and "99" always stood for 70, and 100 is
    // the collapsed grid that reading it is meant to reveal.
    void gravarPosicaoDivisor(int percent);
    int posicaoDivisorErros() const;
    static constexpr int PosicaoPadrao = 70;

private:
    QString m_path;
};
