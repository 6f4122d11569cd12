#pragma once

// Which controls of the payable-title detail window are enabled, writable, visible and in which
// colour, as a function of the title's state: the ordered control-state rules its show applies.
// Kept apart from the window so the rules can be read and tested as a table.

#include "consultas_pagar.h"

#include <QString>

#include <map>
#include <optional>

namespace Pagar {

// What the rules read of the title and of its settings.
struct SituacaoTitulo
{
    enum class Estado { Consulta, Edicao, Insercao };
    Estado estado = Estado::Edicao;
    QString origem;             // ORIGEM of the row
    QString situacaoAprovacao;  // SITUACAO_APROVACAO of the row: N, V, A, R
    bool aprovacaoPagamento = false;  // APROVACAO_PAGAMENTO = 1: the approval lock
    bool replicacao = false;          // UTILIZA_REPLICACAO_DADOS = 1
    bool ativaOuDesativa = true;      // opened for full editing
    bool alteraTituloPagar = false;   // ALTERA_TITULO_PAGAR of the title's company not 0
    std::optional<bool> alterarDistribuicao; // the employee's ALTERAR_DISTRIBUICAO (no row: none)
    bool alteraDistribuicaoAtual = false;    // the window's flag before the rules
    bool integrada = false;           // DATA_INTEGRACAO set and NUMERO_RECNO_DATAFLEX not 0
    bool metodoC = false;             // CALCULO_FATURAMENTO = 'METODO_C'
    bool recnoArmazenado = false;     // the stored NUMERO_RECNO_DATAFLEX is not empty
    int diasVencimentoOriginal = 0;   // DATA_VENCIMENTO_ORIGINAL - today, in days
    bool titulo = false;              // the register's flag (an advance's title)
    QString situacaoArmazenada;       // the stored SITUACAO_APROVACAO
    bool temPagamentos = false;       // the payment history has rows
    bool tributacaoEntrada = false;   // SEQUENCIAL_TRIBUTACAO_ENTRADA set
    bool planoContasUnificado = false;
    bool academico = false;           // UTILIZA_ACADEMICO = 1: eight origin items
};

// One control's state; an attribute the rules leave alone is empty.
struct EstadoControle
{
    std::optional<bool> habilitado;
    std::optional<bool> somenteLeitura;
    std::optional<bool> visivel;
    std::optional<Cor> cor;
};

// The state of the controls by name; origin items are named "RG_Origem[i]".
using MapaControles = std::map<QString, EstadoControle>;

struct EstadoControles
{
    // Rules up to the origin of an advance.
    MapaControles controles;
    // A title made from an entry invoice's taxation: everything of the header and the tabs is
    // locked first (edits read-only, other inputs disabled), then `aposBloqueio` applies.
    bool bloqueiaTudo = false;
    // The rules applied after the lock (taxation exceptions, forecasts, contract and invoice
    // origins).
    MapaControles aposBloqueio;
    // The window's right to change the cost distribution afterwards.
    bool alteraDistribuicao = false;
    // The third column of the cost grid.
    QString tituloColunaEmpenho;

    // A control's final state (`aposBloqueio` over `controles`).
    EstadoControle de(const QString &controle) const;
};

EstadoControles EstadoDosControles(const SituacaoTitulo &situacao);

// Index of the origin items "Conversão" and "Folha Pagamento" (7 or 8 items).
int ItemConversao(bool academico);
int ItemFolhaPagamento(bool academico);

} // namespace Pagar
