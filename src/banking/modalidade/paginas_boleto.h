#pragma once

#include "codigo_barra_boleto.h"
#include "mensagem_boleto.h"

#include <array>
#include <span>

class QObject;
namespace korva {
class DBRadioGroup;
} // namespace korva

// The slip and collection sheets of the payment-modality window's bank pages, as data: which
// controls of a page take part in the slip rules, by their object names. The pages' shared
// handlers (TP_ModalidadePagina) find their page's entry by the control that fired; the window
// finds the entry of the paying bank when it cuts a slip or builds its grid.
namespace paginas_boleto {

// A slip sheet: its barcode edit, input-kind radio, grid value edit, barcode type edit and
// label, the payee-bank edit the type display asks for, and the clear button of its barcode.
struct PaginaBoleto
{
    int banco;
    int cnab240; // Bradesco: 1 the CNAB 240 page, 0 the PagFor page; -1 any other bank
    const char *codigoBarra;
    const char *tipoLayout;
    const char *valorGrade;
    const char *tipoCodBar;
    const char *rotuloTipoCodBar;
    const char *bancoFornecedor;
    bool falhaTipoIgnorada; // a failed type lookup keeps the label as it was
    const char *limpa;
    const char *pesquisaTipo;
};

// A collection sheet (utility bills and taxes with a barcode).
struct PaginaArrecadacao
{
    int banco;
    const char *codigoBarra;
    std::array<const char *, 4> blocos;
    const char *vencimento;
    const char *valor;
    const char *tipoLayout;
    const char *limpaCodigoBarra;
    const char *limpaBlocos;
};

std::span<const PaginaBoleto> paginasBoleto();
std::span<const PaginaArrecadacao> paginasArrecadacao();

// The control is the one the table names.
bool chamado(const QObject *o, const char *nome);
// The slip sheet of a paying bank (its layout "CNAB 240" tells Bradesco's two pages apart).
const PaginaBoleto *paginaBoletoDoBanco(qint64 banco, const QString &leiaute);
const PaginaArrecadacao *paginaArrecadacaoDoBanco(qint64 banco);
// The input kind a sheet's radio chose: the barcode unless "linha digitável".
korva::TipoLayout tipoLayout(const korva::DBRadioGroup *radio);
// Shows a refusal of the slip rules in the user's language.
void mostra(const korva::MensagemBoleto &m);

} // namespace paginas_boleto
