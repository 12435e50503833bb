#include "generation/GeneratorDriver.h"

#include "generation/FileWriter.h"
#include "generation/TCEPBParam.h"
#include "generation/SqlText.h"
#include "generation/UnidadeGestora.h"
#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutMessages.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/os/SafeSave.h"
#include "platform/services/Errors.h"
#include "platform/text/BrazilianFormat.h"
#include "shell/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {


QString comBarra(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

bool unidadeValida(const QString& u)
{
    return unidade_gestora::valida(u);
}

} // namespace

GeneratorDriver::GeneratorDriver(GeneratorDataModule& dm, GeneratorContext context,
                                 GeneratorDialogs& dialogs)
    : m_dm(dm), m_ctx(std::move(context)), m_dialogs(dialogs), m_cmd(Tela)
{
    registerAllWriters();
    m_ctx.dataFolder = comBarra(m_ctx.dataFolder);
    m_ctx.tablesFolder = comBarra(m_ctx.tablesFolder);
    m_ctx.programFolder = comBarra(m_ctx.programFolder);
    m_dm.setDataFolder(m_ctx.dataFolder);
    m_dm.setCodeTablesFolder(m_ctx.tablesFolder);
    m_dm.setView(this);
    if (layout().errorLogRevealsGrid)
        m_logConnection = QObject::connect(&m_dm.errorLog(), &ErrorLog::rowLogged,
                                           [this](int) { revelarGradeErros(); });
}

GeneratorDriver::~GeneratorDriver()
{
    QObject::disconnect(m_logConnection);
    m_dm.setView(nullptr);
}

// ------------------------------------------------------------ view side

void GeneratorDriver::setStatusLabel(const QString& text)
{
    m_cmd.setLabelText(Tela.lblstatus, text);  // ComandoRotulo "TEXTO"
}

void GeneratorDriver::progressChanged(Bar bar, int done, int total)
{
    m_cmd.ComandoProgresso(bar == Bar::Parte ? Tela.gparte : Tela.gtodos, done, total);
}

void GeneratorDriver::statusRowAdded(int row)
{
    if (Tela.lststatus)
        Tela.lststatus->setCurrentIndex(row);
    m_cmd.focusList(Tela.lststatus);  // ComandoLista "FOCO"
}

void GeneratorDriver::revelarGradeErros()
{
    m_cmd.setSplitterPercent(Tela.RzSplitter1,  // ComandoDivisor "MOSTRAR"
                             TCEPBParam(m_ctx.dataFolder).posicaoDivisorErros());
}

// ------------------------------------------------------ start and end

QString GeneratorDriver::arquivoLayoutGrade() const
{
    const QString grade = m_cmd.gridName(Tela.dbgridlog);  // ComandoGrade "PEGAR_NOME"
    return m_ctx.programFolder + m_ctx.exeName + QLatin1Char('_')
           + (grade.isEmpty() ? QStringLiteral("DBGridLog") : grade) + QStringLiteral(".GRD");
}

void GeneratorDriver::_Show()
{
    const QString arquivoGrade = arquivoLayoutGrade();
    if (!m_ctx.exercicio.isEmpty()) {
        vars().wExercicio = m_ctx.exercicio.trimmed();
    } else {
        const DbValue mexer = m_ctx.host->scalar(QStringLiteral("SELECT MEXER FROM CADCLI"));
        vars().wExercicio = mexer.isNull() ? QString() : mexer.asString().trimmed();
    }
    m_cmd.setPanelText(Tela.pTitulo, QStringLiteral("S A G R E S  -  ") + vars().wExercicio);  // ComandoPainel "TEXTO"
    const TCEPBParam param(m_ctx.dataFolder);
    m_cmd.setEditText(Tela.edcaminho, param.caminho());  // ComandoEdit "TEXTO"
    m_cmd.setEditText(Tela.edunidade, param.unidade());  // ComandoEdit "TEXTO"
    m_cmd.setSplitterPercent(Tela.RzSplitter1, 100);  // ComandoDivisor "MOSTRAR"
    m_cmd.collapseErrorPane(Tela.RzSplitter1);  // ComandoDivisor "FECHAR"
    if (QFile::exists(arquivoGrade))
        m_cmd.loadGridLayout(Tela.dbgridlog, arquivoGrade);  // ComandoGrade "LOGFROMFILE"
    FecharSelecao();
    // ComandoEdit with the empty word, which sets the text as "TEXTO" does:
    // today, or in another year's exercise the exercise's day nearest to
    // today (a day outside the exercise would only be refused by the run).
    QDate dia = QDate::currentDate();
    bool anoValido = false;
    const int ano = vars().wExercicio.toInt(&anoValido);
    if (anoValido && ano >= 1900 && ano != dia.year())
        dia = ano < dia.year() ? QDate(ano, 12, 31) : QDate(ano, 1, 1);
    m_cmd.setEditText(Tela.data, dia.toString(QStringLiteral("dd/MM/yyyy")));
}

void GeneratorDriver::_SalvarParametros()
{
    const QString arquivoGrade = arquivoLayoutGrade();
    const int pos = m_cmd.splitterPercent(Tela.RzSplitter1);  // ComandoDivisor "PEGAR_PORCENTAGEM"
    if (pos >= 0)
        TCEPBParam(m_ctx.dataFolder).gravarPosicaoDivisor(pos);
    m_cmd.saveGridLayout(Tela.dbgridlog, arquivoGrade);  // ComandoGrade "SALVAR"
}

// ------------------------------------------------------- period, boxes

void GeneratorDriver::aplicarCaixas(const std::set<int>& caixas)
{
    _CHECKBOX(2);
    for (int b : caixas)
        m_cmd.tick(Tela.box(b), true);  // ComandoCheck "ACAO"
}

void GeneratorDriver::definirPeriodoMes(const QString& mm, int indice)
{
    bool okAno = false;
    const int ano = vars().wExercicio.toInt(&okAno);
    const int mes = mm.toInt();
    const QDate inicio(okAno ? ano : 0, mes, 1);
    if (!inicio.isValid()) {
        vars().setPeriodo(QDate(), QDate(), indice);
        return;
    }
    vars().setPeriodo(inicio, inicio.addMonths(1).addDays(-1), indice);
}

void GeneratorDriver::definirPeriodoDia(const QString& texto)
{
    const QDate dia = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    vars().setPeriodo(dia, dia, -1);
}

void GeneratorDriver::_CboMesChange(const QString& MesCompleto)
{
    const int indice = m_cmd.comboIndex(Tela.cboMesSAGRES);  // ComandoCombo "PEGA_INDEX"
    definirPeriodoMes(MesCompleto.left(2), indice);
    if (indice > 1)
        aplicarCaixas(layout().monthPreset(vars().mesInicial().toInt(), indice));
    else
        aplicarCaixas(layout().budgetPreset(indice));
}

void GeneratorDriver::_ChDiario(const QString& DataCompleta)
{
    if (vars().wDiario) {
        m_cmd.enableDate(Tela.data, true);  // ComandoData "HABILITAR"
        m_cmd.enableCombo(Tela.cboMesSAGRES, false);  // ComandoCombo "HABILITAR"
        m_cmd.setComboIndex(Tela.cboMesSAGRES, -1);  // ComandoCombo "MUDA_ITEMINDEX"
        aplicarCaixas(layout().dailyOnPreset());
        definirPeriodoDia(DataCompleta);
    } else {
        m_cmd.enableDate(Tela.data, false);  // ComandoData "HABILITAR"
        m_cmd.enableCombo(Tela.cboMesSAGRES, true);  // ComandoCombo "HABILITAR"
        const int indice = m_cmd.comboIndex(Tela.cboMesSAGRES);  // ComandoCombo "PEGA_INDEX"
        aplicarCaixas(layout().dailyOffPreset(vars().mesInicial().toInt(), indice));
        m_cmd.setComboIndex(Tela.cboMesSAGRES, -1);  // ComandoCombo "MUDA_ITEMINDEX"
    }
}

void GeneratorDriver::DataChange(const QString& DataCompleta)
{
    definirPeriodoDia(DataCompleta);
}

int GeneratorDriver::_CHECKBOX(int OP)
{
    int count = 0;
    for (TelaControl* c : Tela.ch) {
        if (!c)
            continue;
        if (OP == 0)
            count += c->isChecked() ? 1 : 0;
        else if (OP == 1)
            c->setChecked(true);
        else if (OP == 2)
            c->setChecked(false);
    }
    return OP == 0 ? count : 0;
}

std::set<int> GeneratorDriver::caixasMarcadas() const
{
    std::set<int> out;
    for (int i = 0; i < static_cast<int>(Tela.ch.size()); ++i)
        if (m_cmd.isTicked(Tela.box(i)))  // ComandoCheck "PEGA_CHECK"
            out.insert(i);
    return out;
}

void GeneratorDriver::_Marcar_todos()
{
    _CHECKBOX(1);
    const bool janeiro = startsInJanuary(vars());
    for (int b : layout().marcarTodosOutsideJanuaryBoxes())
        m_cmd.tick(Tela.box(b), janeiro);  // ComandoCheck "ACAO"
}

// --------------------------------------------------------------- entity

void GeneratorDriver::_EmpresaExit(const QString& Empresa)
{
    if (EmBranco(Empresa)) {
        m_cmd.setLabelText(Tela.lblnome, QString());  // ComandoRotulo "TEXTO"
        return;
    }
    bool ok = false;
    const int codigo = Empresa.trimmed().toInt(&ok);
    bool achou = false;
    if (ok) {
        Query q(*m_ctx.host, layout().entityLookupReadsType
                                 ? QStringLiteral("select empresa, nome, codaudesp, tipo from TABEMPRESA"
                                                  " where empresa = :EMPRESA ")
                                 : QStringLiteral("select empresa, nome, codaudesp from TABEMPRESA"
                                                  " where empresa = :EMPRESA "));
        q.setParam(QStringLiteral("EMPRESA"), codigo);
        q.open();
        if (!q.eof()) {
            achou = true;
            m_cmd.setLabelText(Tela.lblnome, q.value("NOME").asString());  // ComandoRotulo "TEXTO"
            const DbValue cod = q.value("CODAUDESP");
            if (cod.isNull() || EmBranco(cod.asString())) {
                MensagemOK(QStringLiteral(
                               "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\r"
                               "Estão Corretos e de Acordo Com os Códigos do S A G R E S!\r\rPara isso Utilize o Menu:\r"
                               "   > RELACIONAMENTO SAGRES\r"
                               "   >> Relacionamento das Entidades Contábeis (ZOBE - SAGRES)"),
                           MsgIcon::Warning);
            } else {
                m_cmd.setEditText(Tela.edunidade, QString::number(cod.asInt()));  // ComandoEdit "TEXTO"
                if (layout().entityLookupReadsType)
                    repaint();
            }
        }
        q.close();
    }
    if (!achou)
        m_cmd.clickButton(Tela.btnentidade);  // ComandoBotao "CLICK"
}

void GeneratorDriver::_Procurar_Entidade()
{
    EmpresaEscolhida e;
    if (m_dialogs.pesquisarEmpresa(*m_ctx.host, e)) {
        m_cmd.setEditText(Tela.edempresa, QString::number(e.empresa));  // ComandoEdit "TEXTO"
        m_cmd.setLabelText(Tela.lblnome, e.nome);  // ComandoRotulo "TEXTO"
        if (!e.codaudesp.isEmpty())
            m_cmd.setEditText(Tela.edunidade, e.codaudesp);  // ComandoEdit "TEXTO"
        else
            MensagemOK(QStringLiteral(
                           "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\r"
                           "Estão Corretos e de Acordo Com os Códigos do S A G R E S!\r\rPara isso Utilize o Menu:\r"
                           "   >RELACIONAMENTO SAGRES\r"
                           "   >    >Relacionamento das Entidades Contábeis (ZOBE - SAGRES)"),
                       MsgIcon::Warning);
    }
    m_cmd.focusEdit(Tela.edempresa);  // ComandoEdit "FOCO"
}

// ------------------------------------------------------------------ run

void GeneratorDriver::LerTela()
{
    RunVariables& v = vars();
    v.wEmpresa = m_cmd.editText(Tela.edempresa);  // ComandoEdit "PEGAR_TEXTO"
    v.setUnidadeGestora(m_cmd.editText(Tela.edunidade));  // ComandoEdit "PEGAR_TEXTO"
    v.wDiario = m_cmd.isTicked(Tela.checkdiario);  // ComandoCheck "PEGA_CHECK"
    v.wConsolidado = m_cmd.isTicked(Tela.chconsolidado);  // ComandoCheck "PEGA_CHECK"
    v.wApenasValidos = m_cmd.isTicked(Tela.chvalidar);  // ComandoCheck "PEGA_CHECK"
    // A folder typed without its final separator still receives the files
    // inside it, not beside it.
    v.wCaminho = comBarra(m_cmd.editText(Tela.edcaminho));  // ComandoEdit "PEGAR_TEXTO"
}

void GeneratorDriver::FecharSelecao()
{
    m_cmd.clickButton(Tela.BtnFecharSelecao);  // ComandoBotao "CLICK"
}

void GeneratorDriver::ProcessarMensagens()
{
    processMessages();
}

void GeneratorDriver::_Create(const QString& OP)
{
    if (OP == QLatin1String("AGUARDE")) {
        m_dialogs.abrirAguarde();
        m_aguardeAberto = true;
    } else if (OP == QLatin1String("VERIFICA")) {
        m_cmd.clearMemo(&m_memo);  // ComandoMemo "LIMPAR"
    } else if (OP == QLatin1String("LIBERA_A")) {
        if (m_aguardeAberto)
            m_dialogs.liberarAguarde();
        m_aguardeAberto = false;
    }
    // "LIBERA_V": the memo lives with the driver; nothing to free.
}

bool GeneratorDriver::checarTabelasCodigo(bool mensagemCurta)
{
    for (const QString& tabela : layout().requiredCodeTables) {
        if (QFile::exists(m_ctx.tablesFolder + tabela))
            continue;
        const QString texto =
            LayoutMessages::missingCodeTableMessage(layout(), QDir::toNativeSeparators(m_ctx.tablesFolder), tabela);
        if (mensagemCurta)
            MensagemOK(texto, MsgIcon::Warning);
        else
            Mensagem(texto, MsgIcon::Information, BtnOk);
        return false;
    }
    return true;
}

bool GeneratorDriver::checarPagamentosSemRateio()
{
    const RunVariables& v = vars();
    Query q(*m_ctx.host, LayoutMessages::unsplitPaymentsSql(layout()));
    q.setParams(periodParams(q.sql(), v.dataInicial, v.dataFinal));
    q.open();
    if (q.eof())
        return true;
    QStringList lista;
    if (layout().unsplitPaymentsMessage == UnsplitPaymentsMessage::MenuItem6WithList)
        for (; !q.eof(); q.next())
            lista << LayoutMessages::unsplitPaymentLine(q.value("EMPRESA").asString(), q.value("ORDPGSEQ").asString(),
                                                        q.value("NEMPG").asString(), q.value("DTPAG").asDate());
    q.close();
    MensagemOK(LayoutMessages::unsplitPaymentsMessage(layout(), lista), MsgIcon::Warning);
    return false;
}

bool GeneratorDriver::checarRelacionamentos()
{
    for (RelationshipCheck check : layout().relationshipChecks) {
        const DbValue tot = m_ctx.host->scalar(LayoutMessages::relationshipCheckSql(check));
        if (!tot.isNull() && tot.asInt() >= 1) {
            MensagemOK(LayoutMessages::relationshipCheckMessage(check), MsgIcon::Warning);
            return false;
        }
    }
    return true;
}

bool GeneratorDriver::checarUnidade()
{
    const QString& u = vars().wUnidadeGestora;
    if (u.isEmpty()) {
        MensagemOK(QStringLiteral("Unidade Gestora,\rNão Pode Ficar Vázio!"), MsgIcon::Warning);
        m_cmd.focusEdit(Tela.edunidade);  // ComandoEdit "FOCO"
        return false;
    }
    if (!unidadeValida(u)) {
        MensagemOK(unidade_gestora::mensagemInvalida(u), MsgIcon::Warning);
        m_cmd.focusEdit(Tela.edunidade);  // ComandoEdit "FOCO"
        return false;
    }
    return true;
}

void GeneratorDriver::etapasFinais()
{
    // The bars are full only when every file was written: a run that
    // stopped (a failure, a cancel) shows how far it got.
    if (m_escritoresConcluidos) {
        m_dm.AjustarBarra(Bar::Parte, -1, false, -99);
        m_dm.AjustarBarra(Bar::Todos, -1, false, -99);
    }
    setStatusLabel(QString());
    m_cmd.enableButton(Tela.btngeraarq, true);  // ComandoBotao "ATIVAR"
    m_cmd.enableButton(Tela.btnvisualizar, true);  // ComandoBotao "ATIVAR"
    m_cmd.showButton(Tela.btngeraarq, true);  // ComandoBotao "HABILITAR"
    m_cmd.showButton(Tela.bitparar, true);  // ComandoBotao "HABILITAR"
    m_cmd.showButton(Tela.btnvisualizar, true);  // ComandoBotao "HABILITAR"
    repaint();
}

void GeneratorDriver::cancelarParaSair()
{
    if (!m_running)
        return;
    m_cancelarCalado = true;
    vars().wCancelar = true;
}

void GeneratorDriver::mostrarMensagemFinal(bool cancelada)
{
    if (cancelada) {
        if (!m_cancelarCalado)
            MensagemOK(QStringLiteral("Operação Cancelada pelo Usuário!"), MsgIcon::Warning);
        return;
    }
    const RunVariables& v = vars();
    // A family of files ticked only in part: the run could not tell whether
    // each of its movements went to one of them, and says so.
    // One of a family's files that gave up (wrote nothing, its reason told
    // when it did) keeps the family from being accounted for too.
    QString naoConferidas;
    const QStringList familias = m_dm.ledger().familiesNotAccounted();
    if (!familias.isEmpty())
        naoConferidas = QStringLiteral("\r\rNão foi possível conferir se cada movimento lido foi enviado ou recusado "
                                       "em: %1. Marque todos os arquivos desses grupos para conferi-los.")
                            .arg(familias.join(QStringLiteral(", ")));
    const QStringList interrompidas = m_dm.ledger().familiesGivenUp();
    if (!interrompidas.isEmpty())
        naoConferidas += QStringLiteral("\r\rNão foi possível conferir se cada movimento lido foi enviado ou recusado "
                                        "em: %1, porque um dos seus arquivos não foi gerado. Corrija o que impediu "
                                        "o arquivo e gere-o novamente.")
                             .arg(interrompidas.join(QStringLiteral(", ")));
    if (v.wGerouErros)
        MensagemOK(QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!") + naoConferidas,
                   MsgIcon::Warning);
    else if (v.wGerouDados)
        MensagemOK(QStringLiteral("Arquivos Gerados Com Sucesso!") + naoConferidas, MsgIcon::Information);
    else
        MensagemOK(QStringLiteral("Nenhum Arquivo para Ser Exportado!"), MsgIcon::Warning);
}

void GeneratorDriver::avisarLogNaoGravado()
{
    // The file holds the empty log saved at the run's start: a run without
    // errors lost nothing.
    const ErrorLog& log = m_dm.errorLog();
    if (m_dm.logNotSaved().isEmpty() || log.isEmpty())
        return;
    const QString erros = log.count() == 1 ? QStringLiteral("O erro desta geração não foi gravado")
                                           : QStringLiteral("Os %1 erros desta geração não foram gravados").arg(log.count());
    MensagemOK(QStringLiteral("%1 no arquivo %2: %3.\rO arquivo ficou como no início da geração, sem erros. Confira-os "
                              "em \"Visualizar Erros\", onde também podem ser impressos, e gere os arquivos novamente "
                              "para gravá-los.")
                   .arg(erros, QDir::toNativeSeparators(log.filePath()), m_dm.logNotSaved()),
               MsgIcon::Warning);
}

QString exercicioDivergente(const QString& daBase, const QString& escolhido)
{
    // The configuration chose the database by its exercise, and a copy of
    // another year's database put in its folder answers to that name.
    const QString base = daBase.trimmed();
    const QString configurado = escolhido.trimmed();
    if (configurado.isEmpty() || configurado == base)
        return QString();
    return QStringLiteral("A Base de Dados aberta é do exercício %1 (cadastro do cliente), mas o exercício escolhido "
                          "no arquivo de configuração ZOBE.INI é %2.\rAbra a Base de Dados do exercício %2 antes de "
                          "gerar os arquivos.")
        .arg(base, configurado);
}

QString GeneratorDriver::exercicioDivergente() const
{
    // The window is the layout of the database's own exercise (the main
    // window opens it by the client row).
    return ::exercicioDivergente(m_dm.vars().wExercicio, m_ctx.exercicioEscolhido);
}

void GeneratorDriver::_Gerar()
{
    if (m_running)
        return;
    m_running = true;
    m_cancelarCalado = false;
    m_escritoresConcluidos = false;
    if (emExecucao)
        emExecucao(true);
    struct Fim {
        GeneratorDriver* d;
        ~Fim()
        {
            try {
                d->etapasFinais();
            } catch (...) {
                // The run's own outcome is what the user hears about.
            }
            d->m_running = false;
            if (d->emExecucao)
                d->emExecucao(false);
        }
    } fim{this};

    RunVariables& v = vars();

    // 1. The output folder.
    const QString pasta = m_cmd.editText(Tela.edcaminho);  // ComandoEdit "PEGAR_TEXTO"
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        MensagemOK(QStringLiteral("Caminho da pasta onde os arquivos serão salvos é inválido! Verifique!"),
                   MsgIcon::Warning);
        m_cmd.focusEdit(Tela.edcaminho);  // ComandoEdit "FOCO"
        return;
    }
    // The run keeps the folder in the parameter file (step 17): a folder
    // the file cannot hold, or a file that cannot be written, is said now,
    // before anything is done.
    if (const QString recusa = TCEPBParam(m_ctx.dataFolder).recusaGravacao(pasta); !recusa.isEmpty()) {
        MensagemOK(recusa, MsgIcon::Warning);
        m_cmd.focusEdit(Tela.edcaminho);  // ComandoEdit "FOCO"
        return;
    }
    // So is an error log that cannot be replaced (made read-only, its
    // folder closed to the user, another user's link under its name): the
    // run would stop at its first file.
    if (const QString recusa = SafeSave::refusal(m_dm.errorLog().filePath()); !recusa.isEmpty()) {
        MensagemOK(recusa, MsgIcon::Warning);
        return;
    }
    // 2 to 4. The window's inputs, a clean window and clean flags.
    LerTela();
    m_dm.statusList().clear();
    m_cmd.clearList(Tela.lststatus);  // ComandoLista "LIMPAR"
    m_dm.AjustarBarra(Bar::Parte, 0, false, 0);
    m_dm.AjustarBarra(Bar::Todos, 0, false, 0);
    setStatusLabel(QString());
    repaint();
    m_cmd.enableButton(Tela.btnvisualizar, true);  // ComandoBotao "ATIVAR"
    v.clearRunFlags();
    // Leaving the program, asked while the window was being cleared, holds.
    if (m_cancelarCalado)
        v.wCancelar = true;

    // 5. The period.
    const int indice = m_cmd.comboIndex(Tela.cboMesSAGRES);  // ComandoCombo "PEGA_INDEX"
    if (!v.wDiario && indice < 0) {
        MensagemOK(QStringLiteral("Escolha o Mês de Referência !"), MsgIcon::Warning);
        m_cmd.focusCombo(Tela.cboMesSAGRES);  // ComandoCombo "FOCO"
        return;
    }
    if (v.wDiario)
        definirPeriodoDia(m_cmd.editText(Tela.data));  // ComandoEdit "PEGAR_TEXTO"
    else
        v.wIndicePeriodo = indice;
    if (!v.dataInicial.isValid() || !v.dataFinal.isValid()) {
        MensagemOK(QStringLiteral("Data de Referência Inválida!"), MsgIcon::Warning);
        if (v.wDiario)
            m_cmd.focusEdit(Tela.data);  // ComandoEdit "FOCO"
        else
            m_cmd.focusCombo(Tela.cboMesSAGRES);  // ComandoCombo "FOCO"
        return;
    }
    // A day of another year would name the files after it and fill them
    // with this exercise's data: only the exercise's days can be chosen, as
    // only its months can.
    if (v.wDiario && QString::number(v.dataInicial.year()) != v.wExercicio.trimmed()) {
        MensagemOK(QStringLiteral("O dia %1 não pertence ao exercício %2!\rInforme um dia de %2.")
                       .arg(BrazilianFormat::date(v.dataInicial), v.wExercicio.trimmed()),
                   MsgIcon::Warning);
        m_cmd.focusEdit(Tela.data);  // ComandoEdit "FOCO"
        return;
    }

    // 6 and 8. Back to the main page, the grid hidden. The error log (7) is
    // started afresh only when the first file is written: a run refused
    // before it leaves the last run's LOG_ERROS.XML as it was.
    FecharSelecao();
    m_cmd.setSplitterPercent(Tela.RzSplitter1, 100);  // ComandoDivisor "MOSTRAR"
    if (layout().codeTableCheck == CodeTableCheck::BeforeOtherChecks && !checarTabelasCodigo(true))
        return;

    // 9 to 13. Payments, exercise, entity, relationships, code tables.
    if (!checarPagamentosSemRateio())
        return;
    if (v.wExercicio.size() != 4) {
        MensagemOK(QStringLiteral("O Exercício (") + v.wExercicio + QStringLiteral(") não é Válido!"),
                   MsgIcon::Warning);
        return;
    }
    // A database of another exercise (a copy put in the wrong folder) would
    // give this year's files another year's data.
    if (const QString outro = exercicioDivergente(); !outro.isEmpty()) {
        MensagemOK(outro, MsgIcon::Warning);
        return;
    }
    if (EmBranco(v.wEmpresa)) {
        MensagemOK(QStringLiteral("Entidade Contábil,\rNão Pode Ficar Vázio!"), MsgIcon::Warning);
        m_cmd.focusEdit(Tela.edempresa);  // ComandoEdit "FOCO"
        return;
    }
    bool empresaOk = false;
    const int empresa = v.wEmpresa.toInt(&empresaOk);
    if (!empresaOk || empresa < 0) {
        MensagemOK(QStringLiteral("Entidade Contábil \"%1\" Inválida!\rInforme o código da entidade, somente números.")
                       .arg(v.wEmpresa),
                   MsgIcon::Warning);
        m_cmd.focusEdit(Tela.edempresa);  // ComandoEdit "FOCO"
        return;
    }
    // An entity without its court unit is in no unit's run: its movements
    // would reach no file, and the warning on choosing it is easily passed.
    {
        Query q(*m_ctx.host, QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        q.setParam(QStringLiteral("EMPRESA"), empresa);
        q.open();
        if (!q.eof() && (q.value(0).isNull() || q.value(0).asInt() <= 0)) {
            MensagemOK(QStringLiteral("A Entidade Contábil %1 Não Tem a \"Unidade Gestora\" do SAGRES Relacionada!\r\r"
                                      "Relacione-a Antes de Gerar os Arquivos, no Menu:\r"
                                      "   > RELACIONAMENTO SAGRES\r"
                                      "   >> Relacionamento das Entidades Contábeis (ZOBE - SAGRES)")
                           .arg(empresa),
                       MsgIcon::Warning);
            m_cmd.focusEdit(Tela.edempresa);  // ComandoEdit "FOCO"
            return;
        }
    }
    if (!checarRelacionamentos())
        return;
    if (layout().codeTableCheck == CodeTableCheck::AfterRelationships && !checarTabelasCodigo(false))
        return;

    // 14. January: the registers' rows that January sends whole (those
    // without an insertion date or inserted up to the period's last day)
    // count as inserted on the exercise's first day, so later months do not
    // send them again. Rows inserted after the period keep their date: a
    // January (or draft budget, or budget) run made in March must not take
    // the accounts entered in March out of March's and that day's files.
    if (startsInJanuary(v)) {
        const SqlParams p{{QStringLiteral("DATA"), DbValue(QDate(v.wExercicio.toInt(), 1, 1))},
                          {QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(v.dataFinal))}};
        for (const char* table : {"DESDIS", "DESCON", "CONPLA_ZOBE"})
            m_ctx.host->execute(QStringLiteral("UPDATE %1 SET DT_INSERIR = :DATA"
                                               " WHERE DT_INSERIR IS NULL OR DT_INSERIR < :DIASEGUINTE")
                                    .arg(QLatin1String(table)),
                                p);
    }

    // 15 to 17. The buttons stay where they are, disabled: a hidden
    // "Gerar Arquivos" let "Cancelar" slide under the mouse, so the second
    // click of a double click cancelled the run it had just started.
    m_cmd.enableButton(Tela.btngeraarq, false);  // ComandoBotao "ATIVAR"
    m_cmd.enableButton(Tela.btnvisualizar, false);  // ComandoBotao "ATIVAR"
    {
        const DbValue f = m_ctx.host->scalar(
            QStringLiteral("SELECT COALESCE(FORMATO_EMP, 'P') AS \"FORMATO_EMP\" FROM CADCLI"));
        v.wFormatoEmpenho = f.isNull() ? QStringLiteral("P") : f.asString().trimmed();
    }

    // 18, then 17. The court unit is checked before the parameter file keeps
    // it: only a code the run accepted is saved (a pasted text with line
    // breaks or other characters never reaches the file).
    if (!checarUnidade())
        return;

    // 19 to 21. The court unit's entities, the prefix of the file names.
    std::vector<int> entidades;
    {
        Query q(*m_ctx.host, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = :UNIDADE"));
        q.setParam(QStringLiteral("UNIDADE"), v.unidadeGestora);
        for (q.open(); !q.eof(); q.next())
            entidades.push_back(static_cast<int>(q.value(0).asInt()));
    }
    v.wIndicePeriodo = v.wDiario ? -1 : indice;
    v.prepararExecucao(entidades, layout().ploaPeriodCodeIsMonthYear);

    // Every file the run writes is checked before any is: another user's
    // link under a court file's name (or on the way to it), or a file made
    // read-only, would otherwise stop the run at that file's turn, with the
    // files before it written and the error log started afresh. The
    // parameter file keeps the folder only for a run that goes on.
    const std::set<int> marcadas = caixasMarcadas();
    for (const QString& arquivo : m_dm.runFiles(marcadas)) {
        if (const QString recusa = SafeSave::refusal(arquivo); !recusa.isEmpty()) {
            MensagemOK(recusa + QStringLiteral("\rNenhum arquivo foi gerado."), MsgIcon::Warning);
            return;
        }
    }
    TCEPBParam(m_ctx.dataFolder)
        .gravarCaminhoUnidade(m_cmd.editText(Tela.edcaminho),  // ComandoEdit "PEGAR_TEXTO"
                              v.wUnidadeGestora);
    m_dm.AjustarBarra(Bar::Todos, 0, false, -99);
    repaint();

    // 22.
    ProcessarMensagens();
    if (v.wCancelar) {
        if (!m_cancelarCalado)
            MensagemOK(QStringLiteral("Operação Cancelada!!"), MsgIcon::Warning);
        return;
    }

    // 23. The entity's kind.
    {
        const DbValue tipo = m_ctx.host->scalar(
            QStringLiteral("select tipo from tabempresa where empresa = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), DbValue(empresa)}});
        v.wEntidadeOutroTipo = !tipo.isNull() && tipo.asString().trimmed() == QLatin1String("1");
    }

    // 24 to 26. The daily verifications.
    try {
        _Create(QStringLiteral("AGUARDE"));
        _Create(QStringLiteral("VERIFICA"));
        v.wIgnorarV004 = layout().skipsV004(marcadas);
        // Daily runs, and monthly runs too: the court rejects a month whose
        // totals differ from the ledger, so the user sees it first. The
        // budget periods have no month of execution to check.
        if (v.wDiario || indice > 1) {
            if (VerificarConsistencia(v.mesInicial(), v.dataFinal, v.wDiario, v.wEmpresa))
                m_dialogs.mostrarVerificacoes(m_memo.lines());
        }
    } catch (...) {
        _Create(QStringLiteral("LIBERA_A"));
        _Create(QStringLiteral("LIBERA_V"));
        throw;
    }
    _Create(QStringLiteral("LIBERA_A"));
    _Create(QStringLiteral("LIBERA_V"));

    // 27 and 28.
    if (_CHECKBOX(0) == 0) {
        if (layout().noBoxBehaviour == NoBoxBehaviour::Information) {
            Mensagem(LayoutMessages::noBoxTickedMessage(), MsgIcon::Information, BtnOk);
        } else {
            MensagemOK(LayoutMessages::noBoxTickedMessage(), MsgIcon::Warning);
            m_cmd.clickButton(Tela.btnselecionaarq);  // ComandoBotao "CLICK"
        }
        return;
    }

    // 7, then 29 to 31. A fresh error log, then the writers of the ticked
    // boxes, in box order.
    try {
        m_dm.resetErrorLog();
    } catch (const AppError& e) {
        MensagemOK(e.message() + QStringLiteral("\rNenhum arquivo foi gerado."), MsgIcon::Error);
        return;
    }
    GeneratorDataModule::RunOutcome resultado;
    try {
        resultado = m_dm.runWriters(marcadas);
    } catch (const TerminationRequested&) {
        // The program is ending: the file under way was left unfinished
        // (its temporary file removed); no message, no after-run updates.
        return;
    } catch (const FileWriteError& e) {
        // The file's row says "Não Gerado" and the bars stay where the run
        // stopped; like any failure, no end message and no after-run updates.
        MensagemOK(e.message(), MsgIcon::Error);
        return;
    }
    const bool cancelada = resultado == GeneratorDataModule::RunOutcome::Cancelled;
    m_escritoresConcluidos = !cancelada;
    // The rows the court would reject are shown with the run's message: a
    // collapsed grid would hide the very thing the message points to.
    if (!m_dm.errorLog().isEmpty()
        && m_cmd.splitterPercent(Tela.RzSplitter1) >= 100)  // ComandoDivisor "PEGAR_PORCENTAGEM"
        revelarGradeErros();
    mostrarMensagemFinal(cancelada);
    avisarLogNaoGravado();

    // 32. After a monthly run, finished or cancelled.
    if (!v.wDiario) {
        AtualizarEnvio(marcadas);
        m_dm.CompactarArquivos(v.wPrefixo + QStringLiteral(".ZIP"));
    }
}

void GeneratorDriver::AtualizarEnvio(const std::set<int>& marcadas)
{
    const RunVariables& v = vars();
    // The movements of the period's last day, its whole day (a date may hold
    // a time of day).
    const SqlParams fim{{QStringLiteral("DATAFINAL"), DbValue(v.dataFinal)},
                        {QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(v.dataFinal))}};
    // The commitments and liquidations files, wherever the layout puts
    // their boxes (an appropriation that does not say it is extra-budget
    // is an ordinary one, whose commitments the file sent).
    if (marcadas.count(layout().boxOfWriter(QStringLiteral("GerarEmpenhos")))) {
        const QString vinculo = layout().afterRunJoinsLinkCode
                                    ? QStringLiteral(" INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND"
                                                     " V.VINCODIGO = A.VINCODIGO ")
                                    : QString();
        m_ctx.host->execute(
            QStringLiteral(" UPDATE DESPES SET ENVIOU_TCE = 'N'  WHERE PKEMP IN (   SELECT A.PKEMP  FROM DESPES A "
                           " INNER JOIN DESDIS B ON B.FICHA = A.FICHA  INNER JOIN DESFOR C ON C.CODIF = A.CODIF ")
                + vinculo
                + QStringLiteral(" INNER JOIN TABCATEC Y ON Y.CATEC = A.CATEC  LEFT JOIN CADOBRA O ON O.SEQUENCIAL ="
                                 " A.CODOBRA  LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO  LEFT JOIN CADLICITACAO L"
                                 " ON L.NLICITACAO = A.NUMLIC  WHERE (A.VADEM > 0)    AND ")
                + ordinaryAppropriation(QStringLiteral("B"))
                + QStringLiteral("    AND (A.DATAE >= :DATAFINAL AND A.DATAE < :DIASEGUINTE)  ORDER BY A.NEMPG   )"),
            fim);
    }
    if (marcadas.count(layout().boxOfWriter(QStringLiteral("GerarLiquidacao"))))
        m_ctx.host->execute(QStringLiteral("UPDATE VIEWLIQ SET ENVIOU_TCE = 'N' WHERE (DATAE >= :DATAFINAL AND DATAE < :DIASEGUINTE) "),
                            fim);
    if (!v.wEmpresa.isEmpty() && !v.wDiario) {
        bool ok = false;
        const int empresa = v.wEmpresa.toInt(&ok);
        if (ok)
            m_ctx.host->execute(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = :DATAFINAL WHERE EMPRESA = :EMPRESA"),
                                {{QStringLiteral("DATAFINAL"), DbValue(v.dataFinal)},
                                 {QStringLiteral("EMPRESA"), DbValue(empresa)}});
    }
}
