#pragma once

#include <QString>

#include <array>
#include <optional>

// The price lines of a slaughter lot as plain rules: the money and weight arithmetic of a line,
// which price-grid columns open, and which lot buttons are enabled. The detail window only
// reads the row's values, calls these and applies the result, so the rules are tested without
// a window. Arithmetic runs on exact decimals (the values' shortest decimal forms), never on
// binary fractions, so 0.29 stays 0.29 before it is truncated.

// Truncates toward zero to the given number of decimal places: 10.019 -> 10.01, -10.019 -> -10.01.
double TruncaDecimais(int casas, double valor);
// Rounds half away from zero to the given number of places, as the server's ROUND does.
double ArredondaDecimais(int casas, double valor);

// Money value of a line as the window shows it after an edit: net weight x unit price, per
// arroba (/ 15) when the purchase unit is "@", truncated to 2 places.
double TotalLinhaLote(const QString &unidadeCompra, double pesoLiquido, double valorUnitario);

// Net weight of a line being edited (the cell validations).
struct PesoLinhaLote
{
    bool pesoMorto = false;           // the order is paid on carcass weight
    double peso = 0;                  // gross weight
    double descontoEfetuado = 0;      // the line's discount, %
    double descontoTipificacao = 0;   // the typification's discount, %
    double descontoPeso = 0;          // weight discount, kg
    double pesoPesagens = 0;          // carcass orders: the weighings' sum (0 when none match)
};
double PesoLiquidoLinha(const PesoLinhaLote &linha);
// Net weight written when a live-weight line is saved: the yield applies, the typification
// discount does not.
double PesoLiquidoGravacao(double peso, double descontoEfetuado, double percentualAproveitamento,
                           double descontoPeso);

// Funrural discount of a line: with typed Funrural on and an order that is not Funrural-free,
// total x rate (rate 2.3 % when the order's is 0 or below), not rounded; otherwise the line's
// current value.
double DescontoFunruralLinha(double aliquotaFunrural, int digitaFunrural, int funruralLivre,
                             double total, double atual);

// Negotiated price less the rounded discount plus the rounded bonus ("V": an amount, any
// other type: a percentage of the negotiated price).
double UnitarioCalculado(double original, double desconto, const QString &tipoBonus,
                         double valorBonus);

// ---- the price grid's columns
enum class ColunaPreco {
    Especie, Classificacao, DescontoClassificacao, Tipificacao, DescontoTipificacao, Qualidade,
    Idade, Quantidade, PesoBruto, Rastreado, EspeciePauta, EspecieNota, QuantidadeAcerto,
    DescontoEfetuado, Bonus, PesoLiquido, UnitarioNegociado, UnitarioCalculado,
    UnitarioAjustado, Total, ValorFunrural, PercentualEspecie, PercentualTotal, DescontoPeso,
    Quantas
};
constexpr int kColunasPreco = int(ColunaPreco::Quantas);

struct EstadoColuna
{
    bool editavel = false;
    bool focavel = false;
    bool operator==(const EstadoColuna &) const = default;
};

class ColunasPreco
{
public:
    EstadoColuna &operator[](ColunaPreco c) { return estados_[size_t(c)]; }
    const EstadoColuna &operator[](ColunaPreco c) const { return estados_[size_t(c)]; }
    // Open: may be edited and focused; closed: neither.
    void abre(ColunaPreco c, bool aberta) { estados_[size_t(c)] = {aberta, aberta}; }
    bool aberta(ColunaPreco c) const { return estados_[size_t(c)] == EstadoColuna{true, true}; }
    bool operator==(const ColunasPreco &) const = default;

private:
    std::array<EstadoColuna, kColunasPreco> estados_{};
};

// The register's purchase parameters and the company switches the rules read.
struct ParametrosPrecoLote
{
    int validarCotaOc = 0;
    int utilizaLiberacaoPreco = 0;
    int controleDesconto = 0;
    int pesagemItemRecebimento = 0;
    int segmentarAcertoVivoDestino = 0;
};

// "Unit. Ajustado": closed when the quota is validated without price release or when the
// quota blocks; otherwise open exactly when there is no discount control (the quota part
// alone: otherwise open).
bool UnitarioAjustadoAberto(const ParametrosPrecoLote &p, bool somenteCota = false);

// The current price line as the column rules see it.
struct LinhaColunas
{
    bool ordemPesoMorto = false;   // the order's "Peso Morto" = 1
    bool linhaVivo = false;        // the line's TIPO_PESO = "V"
    bool condenacao = false;       // a line that comes from a condemnation
    bool loteLiberado = false;     // the lot has a release date
};

// Re-login "Altera Preços do Lote" passed: the columns it opens and closes, and whether the
// session user may change unit prices (carcass orders; the employee's right).
struct ResultadoLogin
{
    ColunasPreco colunas;
    bool permiteAlterarPrecos = false;
};
ResultadoLogin ColunasAposLogin(ColunasPreco atual, const LinhaColunas &linha,
                                const ParametrosPrecoLote &p, bool funcionarioPermite);

// Per-row rules when the current line changes while price editing is unlocked.
ColunasPreco ColunasDaLinha(ColunasPreco atual, const LinhaColunas &linha,
                            const ParametrosPrecoLote &p, bool permiteAlterarPrecos);

// Every column closed (after a release for invoicing).
ColunasPreco ColunasBloqueadas();

// ---- the lot buttons
struct LoteBotoesEntrada
{
    bool acertoEncerrado = false;   // a closed, not cancelled settlement covers the lot
    bool encerrado = false;         // closed at the slaughter
    bool ordemPesoMorto = false;
    bool liberado = false;          // released for invoicing
    bool acertoAtivo = false;       // any not cancelled settlement covers the lot
};

enum class ModoLiberacao { Nenhum, Libera, Desfaz };

struct LoteBotoes
{
    bool alteraPrecos = false;       // SpeedButton1
    bool liberaFaturamento = false;  // b_LiberaFaturamento
    ModoLiberacao modo = ModoLiberacao::Nenhum;
    bool geraPesagem = false;        // SpeedButton2
    bool imprimePesagem = false;     // SpeedButton3
    bool alteraClassificacao = false; // SpeedButton4
    bool imprimeAcerto = false;      // SpeedButton5 and the single-receipt box
    bool comissaoAberta = false;     // the commission-value rule
    std::optional<bool> dadosNegociacao; // the live-weight negotiation data, when touched
};
LoteBotoes BotoesDoLote(const LoteBotoesEntrada &lote);
