/*
 * Gathers a window's controls into one set of pointers, looked up by name through a function the
 * caller supplies. fill has to run before box and fields have anything useful to give, and running
 * it again replaces the whole set. The numbered check boxes live in the vector ch, where the
 * position is the number in the name, so ch[7] holds "ch7". fields lists the same pointers with
 * their names in a fixed order.
 */
#include "generation/TTela.h"

TelaControl* TTela::box(int i) const
{
    // The vector's size is the boxCount last given to fill, so with 40 boxes the valid numbers are
    // 0 to 39. Null can also come from inside the range, when find returned null for that box, so
    // callers must test the result either way.
    if (i < 0 || i >= static_cast<int>(ch.size()))
        return nullptr;
    return ch[static_cast<size_t>(i)];
}

void TTela::fill(int boxCount, const std::function<TelaControl*(const QString&)>& find)
{
    *this = TTela();
    // The text passed to find is the control's own name, whose letter case can differ from the
    // member's, as with "CHECKDIARIO" and checkdiario. Members with no lookup here, such as
    // pgcontrol or btnabrir, keep the value a new TTela gives them.
    cboMesSAGRES = find(QStringLiteral("cboMesSAGRES"));
    checkdiario = find(QStringLiteral("CHECKDIARIO"));
    data = find(QStringLiteral("DATA"));
    edempresa = find(QStringLiteral("edEmpresa"));
    btnentidade = find(QStringLiteral("btnEntidade"));
    lblnome = find(QStringLiteral("lblNome"));
    edunidade = find(QStringLiteral("edUnidade"));
    edcaminho = find(QStringLiteral("edCaminho"));
    chconsolidado = find(QStringLiteral("chConsolidado"));
    chvalidar = find(QStringLiteral("chValidar"));
    btnselecionaarq = find(QStringLiteral("btnselecionaarq"));
    lblstatus = find(QStringLiteral("lblStatus"));
    dbgridlog = find(QStringLiteral("DBGridLog"));
    btngeraarq = find(QStringLiteral("btnGeraArq"));
    btnvisualizar = find(QStringLiteral("btnVisualizar"));
    bitparar = find(QStringLiteral("BitParar"));
    btnMarcar = find(QStringLiteral("BtnMarcar"));
    BtnDesmarcar = find(QStringLiteral("BtnDesmarcar"));
    RzSplitter1 = find(QStringLiteral("RzSplitter1"));
    BtnFecharSelecao = find(QStringLiteral("BtnFecharSelecao"));
    pTitulo = find(QStringLiteral("pTitulo"));
    lststatus = find(QStringLiteral("lstStatus"));
    gparte = find(QStringLiteral("GParte"));
    gtodos = find(QStringLiteral("GTodos"));
    // Sized before the loop so that each box can be stored by its number. boxCount must not be
    // negative, because the cast to size_t would turn it into a huge size.
    ch.assign(static_cast<size_t>(boxCount), nullptr);
    for (int i = 0; i < boxCount; ++i)
        ch[static_cast<size_t>(i)] = find(QStringLiteral("ch%1").arg(i));
}

std::vector<std::pair<QString, TelaControl*>> TTela::fields() const
{
    // The names here follow the members' spelling rather than the text used in fill: "edunidade"
    // here, "edUnidade" there. Null pointers are listed too, so the length of the result depends
    // only on the size of ch.
    std::vector<std::pair<QString, TelaControl*>> f = {
        {"cboMesSAGRES", cboMesSAGRES}, {"checkdiario", checkdiario}, {"data", data},
        {"pgcontrol", pgcontrol}, {"edempresa", edempresa}, {"btnentidade", btnentidade},
        {"lblnome", lblnome}, {"edunidade", edunidade}, {"edcaminho", edcaminho},
        {"btnabrir", btnabrir}, {"chconsolidado", chconsolidado}, {"chvalidar", chvalidar},
        {"btnselecionaarq", btnselecionaarq}, {"lblstatus", lblstatus}, {"label1", label1},
        {"dbgridlog", dbgridlog}, {"btngeraarq", btngeraarq}, {"btnvisualizar", btnvisualizar},
        {"bitparar", bitparar}, {"lbmarcar", lbmarcar}, {"lbdesmarcar", lbdesmarcar},
        {"chmarcar", chmarcar}, {"chdesmarcar", chdesmarcar}, {"btnMarcar", btnMarcar},
        {"BtnDesmarcar", BtnDesmarcar}, {"RzSplitter1", RzSplitter1},
    };
    // ch0 and ch1 come before the selection page's closing button; the
    // other boxes after the four references that follow it.
    for (int i = 0; i < 2 && i < static_cast<int>(ch.size()); ++i)
        f.emplace_back(QStringLiteral("ch%1").arg(i), ch[static_cast<size_t>(i)]);
    f.emplace_back(QStringLiteral("BtnFecharSelecao"), BtnFecharSelecao);
    f.emplace_back(QStringLiteral("pTitulo"), pTitulo);
    f.emplace_back(QStringLiteral("pnGerando"), pnGerando);
    f.emplace_back(QStringLiteral("lstArqs"), lstArqs);
    f.emplace_back(QStringLiteral("cdsArquivos"), cdsArquivos);
    // With five boxes, ch0 and ch1 are already in the list and this adds ch2, ch3 and ch4; with
    // two or fewer it adds nothing.
    for (int i = 2; i < static_cast<int>(ch.size()); ++i)
        f.emplace_back(QStringLiteral("ch%1").arg(i), ch[static_cast<size_t>(i)]);
    f.insert(f.end(), {{"lststatus", lststatus}, {"gparte", gparte}, {"gtodos", gtodos},
                       {"image3", image3}, {"image4", image4}, {"image7", image7},
                       {"image8", image8}, {"image9", image9}, {"pgGerar", pgGerar},
                       {"pgSelecionar", pgSelecionar}, {"pgLog", pgLog}});
    return f;
}
