// The slip and collection sheets of the bank pages as data, and how a slip rule's refusal is
// shown (see paginas_boleto.h).
#include "paginas_boleto.h"

#include "platform/ui/application.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace paginas_boleto {

namespace {

// One row per slip sheet, in the field order of PaginaBoleto. The names are matched against object
// names at run time, so a control renamed in a design must be renamed here too; the compiler will
// not notice a difference. Bank 237 has two rows, told apart by the second field, and the other
// banks have one row with -1. The first of the 237 rows has nullptr where the others name a clear
// button.
const PaginaBoleto paginasBoleto_[] = {
    {1, -1, "edtCodBarBB", "rgTipoLayoutBB", "dbeCampoBoletoBB", "dbtTipoCodBarBB",
     "lblTipoCodBarBB", "dbtCodBancoFornBB", true, "btnApagaCodBarBB", "psqTipoCodBarBB"},
    {33, -1, "edtCodBarSantander", "rgTipoLayoutSantander", "dbeCampoBoletoSantander",
     "dbtTipoCodBarSantander", "lblTipoCodBarSantander", "dbtCodBancoFornSantander", true,
     "SpeedButton23", "psqTipoCodBarSantander"},
    {41, -1, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "edtBanrisulCampoCodBarraTT",
     "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul", "edtBanrisulBancoFornecedorTT",
     false, "btnBanrisulCodBarraLimpa", "btnBanrisulTipoCodigoBarra"},
    {237, 0, "ed_Codigo_Barra", "rg_Linha_Barra", "dbeCampoBoletoBrd", "dbtTipoCodBar",
     "lblTipoCodBar", "edBanco", true, nullptr, "psqTipoCodBar"},
    {237, 1, "edtCodBarBradesco", "rgTipoLayoutBradesco", "DBEdit157", "dbtTipoCodBarBradesco",
     "lblTipoCodBarBradesco", "dbtCodBancoFornBradesco", true, "SpeedButton26", "psqTipoCodBarBradesco"},
    {341, -1, "edtCodBarItau", "rgTipoLayoutItau", "dbeCampoBoletoItau", "dbtTipoCodBarItau",
     "lblTipoCodBarItau", "dbtCodBancoFornItau", true, "SpeedButton22", "psqTipoCodBarItau"},
    {356, -1, "edtCodBarReal", "rgTipoLayoutReal", "dbeCampoBoletoReal", "dbtTipoCodBarReal",
     "lblTipoCodBarReal", "dbtCodBancoFornReal", true, "SpeedButton16", "psqTipoCodBarReal"},
    {399, -1, "edtCodBarHSBC", "rgTipoLayoutHSBC", "dbeCampoBoletoHSBC", "dbtTipoCodBarHSBC",
     "lblTipoCodBarHSBC", "DBEdit13", true, "SpeedButton12", "psqTipoCodBarHSBC"},
    {409, -1, "edtCodBarUnb", "rgTipoLayoutUnb", "dbeCampoBoletoUnb", "dbtTipoCodBarUnb",
     "lblTipoCodBarUnb", "dbtCodBancoFornUnb", true, "SpeedButton18", "psqTipoCodBarUnb"},
    {422, -1, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "edtSafraCampoCodBarraTT",
     "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", "edtSafraBancoFornecedorTT", false,
     "btnSafraCodBarraLimpa", "btnSafraTipoCodigoBarra"},
    {637, -1, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "edtSofisaCampoCodBarraTT",
     "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa", "edtSofisaBancoFornecedorTT", false,
     "btnSofisaCodBarraLimpa", "btnSofisaTipoCodigoBarra"},
    {745, -1, "edtCodBarCtb", "rgTipoLayoutCtb", "dbeCampoBoletouCtb", "dbtTipoCodBarCtb",
     "lblTipoCodBarCtb", "dbtCodBancoFornCtb", true, "SpeedButton20", "psqTipoCodBarCtb"},
    {756, -1, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBEdit184", "DBEdTipoCodBarSicoob",
     "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", false, "SpBCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob"},
};

// One row per bank, in the field order of PaginaArrecadacao, with the four edits of the digit line
// from block 1 to block 4. Bank 237 needs a single row here, since its two layouts are not told
// apart for collections. The mixed capitals, as in "EdtLinDig1" beside "edtLinDig2", are part of
// the names and count in the comparison.
const PaginaArrecadacao paginasArrecadacao_[] = {
    {33, "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
     "rgTipoLayoutSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28"},
    {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosBanrisul", "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
    {237, "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
     "rgTipoLayoutBradescoCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13"},
    {637, "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosSofisa", "btnCodBarraSofisaCtaTriComCodigoBarra",
     "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {756, "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosSicoob", "SpeedButton30", "SpeedButton32"},
};

// The refusals of the slip rules in the user's language: the rules return the system's
// Portuguese text, the catalog carries its translations.
const char *const mensagensBoleto[] = {
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Informe o banco do fornecedor/pagamento para continuar!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", ".:: Advertência ::."),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Código de Barra de arrecadação inválido!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Atenção! Dígito Verificador não confere!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Atenção! Dígito Verificardo não confere!"),
};

// Finds the catalog text for a message that arrives already worded in Portuguese. Fixed messages
// are looked up whole in mensagensBoleto; the one message that carries numbers is taken apart by a
// pattern and put together again in the user's language.
QString traduz(const QString &texto)
{
    // The source text is itself the catalog key, so the comparison is exact: a rule that changes
    // one character of its message loses the translation until the list is changed to match. The
    // literals hold accents, hence the conversion from UTF-8.
    for (const char *m : mensagensBoleto) {
        if (texto == QString::fromUtf8(m))
            return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", m);
    }
    // The cut's message names the positions.
    static const QRegularExpression curto(QStringLiteral(
        "^Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
        "desse banco!\nExistem campos parametrizados que vão até a posição (\\d+) e o código de "
        "barras informado possui apenas (\\d+) posições\\.$"));
    // The two positions are captured from the Portuguese text and placed in the translated one. A
    // message that speaks of position 44 and a code of 40 positions gives "44" for %1 and "40" for
    // %2, and a translation may put them in another order. Both go into a single arg call, which
    // fills the markers in one pass.
    if (const QRegularExpressionMatch m = curto.match(texto); m.hasMatch())
        return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade",
                                           "Atenção! Quantidade de dígitos do Código de Barra é "
                                           "insuficiente para a parametrização desse banco!\nExistem "
                                           "campos parametrizados que vão até a posição %1 e o "
                                           "código de barras informado possui apenas %2 posições.")
            .arg(m.captured(1), m.captured(2));
    // A text that is in neither form is shown as it came, so a new message still reaches the user,
    // though untranslated.
    return texto;
}

} // namespace

// The span looks straight into the static table: nothing is copied, and its entries stay valid for
// the whole run.
std::span<const PaginaBoleto> paginasBoleto()
{
    return paginasBoleto_;
}

// Like paginasBoleto, a view of static data that the caller may keep but does not own.
std::span<const PaginaArrecadacao> paginasArrecadacao()
{
    return paginasArrecadacao_;
}

bool chamado(const QObject *o, const char *nome)
{
    // A null object is simply not the control. The comparison respects case: "EdtCodBarraSicoob"
    // does not match "edtCodBarraSicoob".
    return o && o->objectName() == QLatin1String(nome);
}

// Returns the first entry that fits both bank and layout. For bank 237, "CNAB 240" passes over the
// row marked 0 and gives the one with "edtCodBarBradesco", while another layout, an empty one
// included, gives the one with "ed_Codigo_Barra". For bank 341 the layout plays no part.
const PaginaBoleto *paginaBoletoDoBanco(qint64 banco, const QString &leiaute)
{
    // Only this exact spelling counts as 1; a variant such as "CNAB240" is taken as 0.
    const int cnab = leiaute == QLatin1String("CNAB 240") ? 1 : 0;
    for (const PaginaBoleto &p : paginasBoleto_) {
        // A negative mark accepts either layout. The address is that of a static row, so the
        // caller must not delete it.
        if (p.banco == banco && (p.cnab240 < 0 || p.cnab240 == cnab))
            return &p;
    }
    // A bank without a slip sheet in the table gives null, which the caller has to test before
    // reading a name.
    return nullptr;
}

// Works on the bank number alone and finds fewer banks than the slip lookup: 341, for one, has a
// slip sheet but no collection sheet.
const PaginaArrecadacao *paginaArrecadacaoDoBanco(qint64 banco)
{
    for (const PaginaArrecadacao &p : paginasArrecadacao_) {
        if (p.banco == banco)
            return &p;
    }
    // Null tells the caller that the bank has no collection sheet, as with 341 or 409.
    return nullptr;
}

korva::TipoLayout tipoLayout(const korva::DBRadioGroup *radio)
{
    // Index 1 alone means the typed digit line. Index 0, a group with nothing chosen (-1) and a
    // null radio all fall back to the barcode, so callers may pass the result of a failed control
    // search.
    return radio && radio->itemIndex() == 1 ? korva::TipoLayout::LinhaDigitavel
                                            : korva::TipoLayout::CodigoBarra;
}

// Offers just an Ok button and returns nothing, so it informs the user and cannot be used to ask
// whether to go on.
void mostra(const korva::MensagemBoleto &m)
{
    // Any type other than Erro appears as a warning. The title goes through the same translation
    // as the text, which is why mensagensBoleto also holds a caption; an empty title is passed on
    // empty, without a lookup.
    korva::dialogs().message(m.tipo == korva::MensagemBoleto::Tipo::Erro ? korva::MessageKind::Error
                                                                          : korva::MessageKind::Warning,
                             traduz(m.texto), korva::MessageButtons::Ok,
                             m.titulo.isEmpty() ? QString() : traduz(m.titulo));
}

} // namespace paginas_boleto
