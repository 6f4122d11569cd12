/*
 * Computes the state of the title window's controls by running a fixed sequence of rules over a
 * SituacaoTitulo, without touching a widget. The rules write through Regras into two maps:
 * `controles` first, then `aposBloqueio` from the taxation rule on. The order is the logic: a
 * later rule replaces only the attributes it names, so moving a block changes the outcome. Some
 * rules read back what earlier ones left, as the currency rule does through `de` and the
 * consultation rule through `alteraDistribuicao`. `de` joins both maps into one answer for a
 * control.
 */
#include "estado_controles.h"

#include <initializer_list>

namespace Pagar {

namespace {

using Estado = SituacaoTitulo::Estado;

// Writes the rules in order; a later rule overrides an earlier one, attribute by attribute.
class Regras
{
public:
    // Keeps a pointer, not a copy, so the map must outlive this object. The pointer is also what
    // lets para() switch the target halfway through the rules.
    explicit Regras(MapaControles &mapa) : mapa_(&mapa) {}
    void para(MapaControles &mapa) { mapa_ = &mapa; }

    // operator[] creates the control's entry on first mention with its other attributes empty. A
    // misspelt name therefore adds a new entry and raises no error.
    void habilita(std::initializer_list<const char *> nomes, bool valor)
    {
        for (const char *n : nomes)
            (*mapa_)[QString::fromLatin1(n)].habilitado = valor;
    }
    void leitura(std::initializer_list<const char *> nomes, bool valor)
    {
        for (const char *n : nomes)
            (*mapa_)[QString::fromLatin1(n)].somenteLeitura = valor;
    }
    void visivel(std::initializer_list<const char *> nomes, bool valor)
    {
        for (const char *n : nomes)
            (*mapa_)[QString::fromLatin1(n)].visivel = valor;
    }
    void cor(const char *nome, Cor valor) { (*mapa_)[QString::fromLatin1(nome)].cor = valor; }
    // item(3, true) writes the key "RG_Origem[3]", an entry apart from "RG_Origem", so a rule on
    // the whole group leaves the entries of its items as they were.
    void item(int indice, bool valor)
    {
        (*mapa_)[QStringLiteral("RG_Origem[%1]").arg(indice)].habilitado = valor;
    }

private:
    MapaControles *mapa_;
};

bool origemEntre(const QString &origem, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (origem == QLatin1String(c))
            return true;
    return false;
}

} // namespace

// Zero-based. This item and the payroll one sit at the end of the list and shift together: 5 and 6
// of seven items, or 6 and 7 of eight in the academic setting.
int ItemConversao(bool academico)
{
    return academico ? 6 : 5;
}

int ItemFolhaPagamento(bool academico)
{
    return academico ? 7 : 6;
}

// Merges attribute by attribute, not entry by entry: with {enabled=false, colour=Window} in
// `controles` and {enabled=true} in `aposBloqueio`, the result is enabled and still Window. A
// control in neither map comes back with all attributes empty. `bloqueiaTudo` does not enter the
// result, so a caller has to look at that flag as well.
EstadoControle EstadoControles::de(const QString &controle) const
{
    // Works on a copy and looks up with find(), so asking about a control adds no entry to the
    // maps.
    EstadoControle e;
    if (auto i = controles.find(controle); i != controles.end())
        e = i->second;
    if (auto i = aposBloqueio.find(controle); i != aposBloqueio.end()) {
        const EstadoControle &d = i->second;
        if (d.habilitado)
            e.habilitado = d.habilitado;
        if (d.somenteLeitura)
            e.somenteLeitura = d.somenteLeitura;
        if (d.visivel)
            e.visivel = d.visivel;
        if (d.cor)
            e.cor = d.cor;
    }
    return e;
}

EstadoControles EstadoDosControles(const SituacaoTitulo &s)
{
    EstadoControles r;
    Regras regra(r.controles);
    const bool inserindo = s.estado == Estado::Insercao;
    const bool editando = s.estado == Estado::Edicao;
    const bool aprovadoOuVistado = s.situacaoAprovacao == QLatin1String("A")
                                   || s.situacaoAprovacao == QLatin1String("V");
    const bool previsao = s.origem == QLatin1String("P");

    // These lambdas hold `regra` by reference and write to whichever map it targets when they run;
    // their calls all come before the switch to `aposBloqueio`.
    auto regraEmpresa = [&] {
        regra.habilita({"DBEdit20", "b_Empresa"}, !s.replicacao);
        regra.leitura({"DBEdit20"}, s.replicacao);
    };
    auto visivelPorOrigem = [&] {
        regra.visivel({"Label32", "TabSheet6"}, origemEntre(s.origem, {"M", "T", "A"}));
    };
    // Starts from the window's current flag; only regraDistribuicao replaces it, and the
    // consultation branch of step 4 reads it.
    r.alteraDistribuicao = s.alteraDistribuicaoAtual;
    // An employee without a setting (empty optional) leaves both the buttons and the flag
    // untouched, which differs from a stored false.
    auto regraDistribuicao = [&] {
        if (!s.alterarDistribuicao)
            return;
        regra.habilita({"b_adiciona", "b_modifica", "b_exclui"}, *s.alterarDistribuicao);
        r.alteraDistribuicao = *s.alterarDistribuicao;
    };

    // 1. A new title.
    if (inserindo) {
        // A new title takes this branch even when the approval setting is on, so step 2 does not
        // apply to it.
        regra.habilita({"RG_Origem", "DBEdit20", "b_Empresa", "DBEdit15", "B_Especie", "DBEdit1",
                        "DBDateEdit2", "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7", "DBEdit2",
                        "b_Fornecedor"},
                       true);
        visivelPorOrigem();
    } else if (s.aprovacaoPagamento) {
        // 2. The approval lock of an existing title.
        if (!aprovadoOuVistado) {
            // Taken for any situation other than A and V, an empty one included, and for forecasts
            // as well as other origins.
            regra.habilita({"RG_Origem", "DBEdit15", "B_Especie", "DBEdit1", "DBDateEdit2",
                            "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7", "DBEdit2",
                            "b_Fornecedor", "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4"},
                           true);
            regra.cor("DBComboBox1", Cor::Window);
            visivelPorOrigem();
            regraEmpresa();
        } else if (!previsao) {
            // An approved or vistado title that is no forecast. In full editing step 4 comes later
            // and enables DBEdit13, B_Local, DBEdit4 and b_indice again, while the supplier, the
            // dates and DBEdit7 keep this lock through that step.
            regra.habilita({"DBEdit13", "B_Local", "RG_Origem", "DBEdit15", "B_Especie"}, false);
            regra.habilita({"DBEdit1"}, true);
            regra.habilita({"DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "b_indice",
                            "DBEdit7", "DBEdit2", "b_Fornecedor"},
                           false);
            regra.visivel({"TabSheet6"}, true);
            regra.leitura({"edmObservacao", "edmObservacaoPagEletronico"}, false);
            regra.habilita({"AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4"}, false);
            regra.cor("DBComboBox1", Cor::Menu);
            regraEmpresa();
            regraDistribuicao();
        } else {
            // An approved or vistado forecast stays open. The supplier is not named here, so its
            // attributes remain empty at this point.
            regra.habilita({"RG_Origem", "DBEdit15", "B_Especie", "DBEdit1", "DBDateEdit2",
                            "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7"},
                           true);
            regra.visivel({"TabSheet6"}, false);
            regraEmpresa();
            regraDistribuicao();
        }
    }
    // 3. A title integrated from the old system may change its origin.
    if (s.integrada)
        regra.habilita({"RG_Origem"}, true);
    // 4. Full editing or consultation.
    regraEmpresa();
    // Applies to new and existing titles alike and wins over step 2 wherever both name the same
    // attribute of a control.
    if (s.ativaOuDesativa) {
        regra.habilita({"DBEdit13", "B_Local"}, true);
        regra.leitura({"RG_Origem"}, false);
        regra.visivel({"B_Novo"}, true);
        regra.habilita({"Novo1", "b_parcela", "b_adiciona", "b_modifica", "b_exclui",
                        "Adiciona1", "Modifica1", "Exclui1", "DBEdit4", "b_indice", "dbMultaPerc",
                        "DBEdit8", "dbMoraPerc", "DBEdit9", "DBEdit12", "DBEdit16", "DBEdit14",
                        "DBEdit10", "b_Banco", "DBEdit11", "dbEdtTaxaBoleto", "b_add_ocorrencia",
                        "b_del_ocorrencia", "DBEdit1", "b_Matricula", "cxGridAnexos"},
                       true);
        regra.leitura({"edmObservacao", "edmObservacaoPagEletronico"}, false);
    } else {
        regra.habilita({"DBEdit13", "B_Local"}, false);
        // Read-only and enabled are separate attributes: an integrated title in consultation has
        // RG_Origem enabled by step 3 and read-only by this line.
        regra.leitura({"RG_Origem"}, true);
        regra.habilita({"b_parcela"}, true);
        // Uses the flag as step 2 left it: a current flag of true with an employee setting of
        // false gives false on an approved title, but stays true when the approval setting is off.
        regra.habilita({"b_adiciona", "b_modifica", "b_exclui"}, r.alteraDistribuicao);
        regra.habilita({"Adiciona1", "Modifica1", "Exclui1", "B_Novo", "Novo1", "DBEdit4",
                        "b_indice", "dbMultaPerc", "DBEdit8", "dbMoraPerc", "DBEdit9", "DBEdit12",
                        "DBEdit16", "DBEdit14", "DBEdit10", "b_Banco", "DBEdit11",
                        "dbEdtTaxaBoleto"},
                       false);
        const bool altera = s.alteraTituloPagar;
        regra.habilita({"DBEdit15", "B_Especie", "DBEdit2", "b_Fornecedor", "DBDateEdit2",
                        "DBDateEdit3", "DBEdit7", "AdrockDBCalcEdit4", "DBComboBox1",
                        "DBDateEdit4", "DBEdit1", "b_Matricula"},
                       altera);
        // This date is only closed here, not opened: when the company allows changes it keeps
        // whatever step 2 decided.
        if (!altera)
            regra.habilita({"DBDateEdit1"}, false);
        regra.cor("DBComboBox1", altera ? Cor::Window : Cor::Menu);
        regra.leitura({"edmObservacao"}, !altera);
        regra.leitura({"edmObservacaoPagEletronico"}, true);
    }
    // 5. Titles of the billing method C.
    if (s.metodoC) {
        // Comes after step 4, so these controls open even in consultation.
        if (s.recnoArmazenado) {
            regra.habilita({"DBEdit13", "B_Local", "DBEdit2", "b_Fornecedor"}, true);
            regra.cor("DBEdit2", Cor::Window);
        }
        if (inserindo || editando) {
            // Without a stored number, an edited title depends on its original due date: two days
            // ahead enables the pair, one day ahead, today or a past date disables it. A new title
            // without that number keeps the result of step 4.
            if (s.recnoArmazenado)
                regra.habilita({"DBEdit13", "B_Local"}, true);
            else if (editando)
                regra.habilita({"DBEdit13", "B_Local"}, s.diasVencimentoOriginal > 1);
            // Has the last word within this step: an advance's title or a stored situation N opens
            // the pair even when the due date has just closed it.
            if (editando && (s.titulo || s.situacaoArmazenada == QLatin1String("N")))
                regra.habilita({"DBEdit13", "B_Local"}, true);
        }
    }
    // 6. A title with payments keeps its currency.
    const EstadoControle moeda = r.de(QStringLiteral("DBEdit4"));
    // `aposBloqueio` is still empty, so this reads the outcome of the steps above. A currency
    // already disabled is skipped altogether, which keeps a title without payments from reopening
    // it here.
    if (moeda.habilitado.value_or(true)) {
        regra.habilita({"DBEdit4", "b_indice"}, !s.temPagamentos);
        regra.cor("DBEdit4", s.temPagamentos ? Cor::BtnFace : Cor::Window);
    }
    // 7. A new title may choose its company.
    if (inserindo) {
        // Undoes regraEmpresa from step 4, which locks the company under replication; it has to
        // come after that step.
        regra.habilita({"DBEdit20", "b_Empresa"}, true);
        regra.leitura({"DBEdit20"}, false);
    }
    // 9. The cost tab by the chart of accounts.
    regra.visivel({"Panel12"}, s.planoContasUnificado);
    r.tituloColunaEmpenho =
        s.planoContasUnificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    // 10. Origin items.
    if (s.origem == QLatin1String("O"))
        regra.habilita({"RG_Origem"}, false);
    else
        regra.item(ItemConversao(s.academico), false);
    if (inserindo || editando)
        regra.item(ItemFolhaPagamento(s.academico), false);
    // 11. Payroll titles: only the electronic-payment remark.
    if (s.origem == QLatin1String("L")) {
        // Placed after the steps that open fields, so it overrides them, including the DBEdit13
        // and B_Local enabled by step 5.
        regra.habilita({"RG_Origem", "DBEdit13", "B_Local", "DBEdit20", "b_Empresa", "DBEdit15",
                        "B_Especie", "DBEdit1", "DBEdit2", "b_Fornecedor", "DBEdit18",
                        "B_Contrato", "dbdtDocumento", "b_Matricula", "DBDateEdit1",
                        "DBDateEdit2", "DBDateEdit3", "DBDateEdit4", "DBEdit4", "b_indice",
                        "DBEdit7", "dbMultaPerc", "DBEdit8", "dbMoraPerc", "DBEdit9", "DBEdit12",
                        "AdrockDBCalcEdit4", "DBComboBox1", "DBEdit16", "DBEdit14", "DBEdit10",
                        "b_Banco", "DBEdit11", "dbEdtTaxaBoleto", "edmObservacao"},
                       false);
        regra.habilita({"edmObservacaoPagEletronico"}, true);
        regra.leitura({"edmObservacaoPagEletronico"}, false);
    }
    // 12. Advances are made by the order detail window only.
    regra.item(2, false);
    // 13. An advance's title keeps its origin and supplier.
    if (s.origem == QLatin1String("A"))
        regra.habilita({"RG_Origem", "DBEdit2", "b_Fornecedor", "b_parcela"}, false);

    // 14. A title of an entry invoice's taxation: all locked but its modalities, remarks and
    // occurrences.
    regra.para(r.aposBloqueio);
    // From here on the rules go to `aposBloqueio`, even for titles without the lock, and win over
    // everything written so far. Only this rule sets `bloqueiaTudo`.
    if (s.tributacaoEntrada) {
        r.bloqueiaTudo = true;
        regra.habilita({"b_modifica", "SpeedButton2"}, true);
        regra.habilita({"b_adiciona", "b_parcela", "b_exclui"}, false);
        regra.habilita({"edmObservacao", "edmObservacaoPagEletronico", "SpeedButton3",
                        "TabSheet5", "b_add_ocorrencia", "b_del_ocorrencia"},
                       true);
        regra.leitura({"edmObservacao", "edmObservacaoPagEletronico"}, false);
    }
    // 15. A forecast still pending or vistado may change its dates, value, number and species.
    if (editando && previsao
        && (s.situacaoAprovacao == QLatin1String("N") || s.situacaoAprovacao == QLatin1String("V"))) {
        // Follows the taxation rule in the same map, so for a forecast to which both apply
        // b_adiciona and b_exclui end up enabled.
        regra.habilita({"DBDateEdit2", "DBDateEdit3", "DBEdit7", "DBEdit1", "DBEdit15",
                        "B_Especie", "edmObservacao", "edmObservacaoPagEletronico", "b_adiciona",
                        "b_modifica", "b_exclui", "RG_Origem"},
                       true);
        regra.leitura({"DBDateEdit2", "DBDateEdit3", "DBEdit7", "DBEdit1", "DBEdit15",
                       "edmObservacao", "edmObservacaoPagEletronico"},
                      false);
        for (const char *n : {"DBDateEdit2", "DBDateEdit3", "DBEdit7", "DBEdit1", "DBEdit15"})
            regra.cor(n, Cor::Window);
        // Leaves item 3 as the only choice. Index 7 of the academic list need not appear, because
        // step 10 already disabled it for a title being edited.
        for (int i : {0, 1, 2, 4, 5, 6})
            regra.item(i, false);
        regra.item(3, true);
    }
    // 16. A contract's title has no "Novo"; an entry invoice's keeps company and supplier.
    if (s.origem == QLatin1String("T")) {
        // Written to the second map, so it prevails over step 4, which shows and enables B_Novo in
        // full editing.
        regra.habilita({"B_Novo", "Novo1"}, false);
        regra.visivel({"B_Novo", "Novo1"}, false);
    }
    // Also overrides step 7: a new title of this origin cannot choose its company.
    if (s.origem == QLatin1String("M"))
        regra.habilita({"DBEdit20", "b_Empresa", "DBEdit2", "b_Fornecedor"}, false);
    return r;
}

} // namespace Pagar
