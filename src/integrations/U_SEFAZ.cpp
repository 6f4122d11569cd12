/*
 * Looks up a taxpayer's state registration through the company's document manager and lets a user
 * choose between the registry's address and the postal one. ConsultaCNPJ is the core: it resets
 * XMLCadastro, has ConsultaCadastroEDoc fetch or reuse the XML reply, then reads one registration
 * or walks through several with PercorreCadastros. The interactive path wraps this:
 * ConsultaNovoCNPJ stores the document and shows the window, cxButton1Click runs the check and
 * validates the CEP, and b_confirmarClick writes the chosen address into XMLCadastro. XMLCadastro
 * and _Resultado carry the outcome between these steps, so a new consultation overwrites the
 * previous answer.
 */
#include "U_SEFAZ.h"

#include "U_CEP.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/silent_abort.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace {

const QString InfCadInicio = QStringLiteral("<infCad>");
const QString InfCadFim = QStringLiteral("</infCad>");

// Values of the registry may carry character references (&amp;, &#231;, &#xE7;...). Only
// those are decoded: every other character, blanks included, stays as the registry sent it.
// A reference to no character (0, a surrogate, beyond U+10FFFF) is kept as written.
QString referencias(const QString &valor)
{
    // Static, so the pattern is compiled once. The limit of eight digits keeps the number inside a
    // 32-bit uint: 99999999 and FFFFFFFF both fit, and the range test below turns them down.
    static const QRegularExpression referencia(
        QStringLiteral("&(amp|lt|gt|quot|apos|#[0-9]{1,8}|#[xX][0-9A-Fa-f]{1,8});"));
    QString saida;
    qsizetype desde = 0;
    // A single pass over the original text: what a replacement produces is not scanned again.
    // "&amp;lt;" therefore becomes "&lt;" and not "<", which is what the sender encoded.
    for (auto it = referencia.globalMatch(valor); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString nome = m.captured(1);
        QString troca;
        if (nome == QLatin1String("amp"))
            troca = QStringLiteral("&");
        else if (nome == QLatin1String("lt"))
            troca = QStringLiteral("<");
        else if (nome == QLatin1String("gt"))
            troca = QStringLiteral(">");
        else if (nome == QLatin1String("quot"))
            troca = QStringLiteral("\"");
        else if (nome == QLatin1String("apos"))
            troca = QStringLiteral("'");
        else {
            const bool hexa = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
            bool ok = false;
            // Skips "#x" or "#" before converting: "#xE7" gives E7 in base 16 and "#231" gives 231
            // in base 10, both the character ç.
            const uint codigo = nome.mid(hexa ? 2 : 1).toUInt(&ok, hexa ? 16 : 10);
            if (ok && codigo > 0 && codigo <= 0x10FFFF && !QChar::isSurrogate(codigo)) {
                const char32_t c = codigo;
                // fromUcs4 writes a surrogate pair for codes above U+FFFF, which a single QChar
                // could not hold.
                troca = QString::fromUcs4(&c, 1);
            } else {
                troca = m.captured(0);
            }
        }
        // Copies the text between the previous reference and this one; desde then moves past the
        // reference. The copy after the loop takes the tail, or the whole value when there was no
        // reference.
        saida += QStringView(valor).mid(desde, m.capturedStart() - desde);
        saida += troca;
        desde = m.capturedEnd();
    }
    saida += QStringView(valor).mid(desde);
    return saida;
}

// Reduces formatted numbers to their digits, so "12.345-678" becomes "12345678". Text without
// digits gives the empty text.
QString digitos(const QString &texto)
{
    QString saida;
    for (QChar c : texto)
        if (c.isDigit())
            saida += c;
    return saida;
}

// 12345678 is shown as 12345-678.
QString formataCep(QString cep)
{
    if (!cep.isEmpty())
        cep.insert(5, QLatin1Char('-'));
    return cep;
}

// Joins street and complement: "Rua A" and "Sala 2" give "Rua A, Sala 2". The number is not
// included; it is kept in its own field.
QString endereco(const QString &xml)
{
    QString e = referencias(TF_SEFAZ::GetValueTag(QStringLiteral("xLgr"), xml));
    const QString cpl = referencias(TF_SEFAZ::GetValueTag(QStringLiteral("xCpl"), xml));
    if (!cpl.isEmpty())
        e += QStringLiteral(", ") + cpl;
    return e;
}

// The first registration block of a reply, or the empty text.
QString primeiroInfCad(const QString &xml)
{
    const int inicio = xml.indexOf(InfCadInicio);
    if (inicio < 0)
        return {};
    const int fim = xml.indexOf(InfCadFim, inicio);
    return fim < 0 ? xml.mid(inicio) : xml.mid(inicio, fim + InfCadFim.size() - inicio);
}

// Holds the one factory shared by all windows. As a local static it is built on first use, so it
// does not depend on the initialization order of other globals.
TF_SEFAZ::FabricaConsultaCep &fabricaConsultaCep()
{
    static TF_SEFAZ::FabricaConsultaCep fabrica;
    return fabrica;
}

// The postal-code window, made with the consultation window and freed with it.
class ConsultaCepJanela : public ConsultaCepPostal
{
public:
    ConsultaCepJanela()
    {
        TF_CEP *janela = nullptr;
        cep_ = korva::createForm(janela, korva::Application::instance());
    }
    ~ConsultaCepJanela() override
    {
        // The application object is passed as the window's owner and may destroy it first.
        // QPointer then reads null, and the window is not freed twice.
        if (cep_)
            cep_->free();
    }
    // Without a window the answer is 9, the same as a failed service, so callers need no separate
    // case.
    int Consulta(const QString &pCEP) override { return cep_ ? cep_->Consulta(pCEP) : 9; }
    EnderecoPostal Endereco() const override
    {
        if (!cep_)
            return {};
        return {cep_->Dados.Endereco, cep_->Dados.Bairro, cep_->Dados.Municipio, cep_->Dados.UF};
    }

private:
    QPointer<TF_CEP> cep_;
};

// The lookup a window uses unless another was given.
std::unique_ptr<ConsultaCepPostal> consultaCepPadrao()
{
    return std::make_unique<ConsultaCepJanela>();
}

} // namespace

TF_SEFAZ *F_SEFAZ = nullptr;

// Affects windows created afterwards: FormCreate calls the factory once, and an existing window
// keeps the lookup it has.
void TF_SEFAZ::setFabricaConsultaCep(FabricaConsultaCep fabrica)
{
    fabricaConsultaCep() = std::move(fabrica);
}

TF_SEFAZ::TF_SEFAZ(QObject *owner, korva::Database *dataBase)
    : korva::Form(owner), FDataBase(dataBase)
{
    setupDesign(static_cast<Ui::TF_SEFAZ &>(*this));
    setPosition(Position::ScreenCenter);
}

TF_SEFAZ::TF_SEFAZ(korva::Database *dataBase, QWidget *parent)
    : TF_SEFAZ(static_cast<QObject *>(parent), dataBase)
{
}

TF_SEFAZ::~TF_SEFAZ() = default;

// Resolved at each call and not in the constructor, so an object built without a database finds
// the shared session when it first runs a query.
korva::Database *TF_SEFAZ::banco() const
{
    return FDataBase ? FDataBase : korva::Database::find(QStringLiteral("Data_Base"));
}

// The switch has no default, so a compiler can warn when an enumerator is added. The empty text
// covers a value outside the enumeration.
QString TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case TTipoDocumentoConsulta::tdCNPJ:
        return QStringLiteral("CNPJ");
    case TTipoDocumentoConsulta::tdIE:
        return QStringLiteral("IE");
    case TTipoDocumentoConsulta::tdCPF:
        return QStringLiteral("CPF");
    }
    return {};
}

// Clears the whole previous answer, so a caller who still needs the old XMLCadastro must copy it
// before consulting again.
void TF_SEFAZ::Inicializa(double)
{
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

bool TF_SEFAZ::FindString(const QString &sSubString, const QString &sString)
{
    return sString.contains(sSubString, Qt::CaseSensitive);
}

// Finds the first opening and the first closing tag, by exact case and without attributes. In
// "<UF>SP</UF>" the value starts at 4 and the closing tag is at 6, so two characters, "SP", are
// returned. A missing tag and an empty element both give the empty text. The value comes back as
// written; callers pass free text through referencias to decode it.
QString TF_SEFAZ::GetValueTag(const QString &sTag, const QString &sXML)
{
    const QString abre = QLatin1Char('<') + sTag + QLatin1Char('>');
    const int inicio = sXML.indexOf(abre);
    const int fim = sXML.indexOf(QStringLiteral("</") + sTag + QLatin1Char('>'));
    if (inicio < 0 || fim < 0)
        return {};
    const int de = inicio + abre.size();
    return fim > de ? sXML.mid(de, fim - de) : QString();
}

void TF_SEFAZ::Progresso(const QString &texto)
{
    LProgresso->setText(texto);
    // The consultation runs on the window's own thread; without handling events here, the new text
    // would not be painted until the work ended.
    QCoreApplication::processEvents();
}

QString TF_SEFAZ::CidadePorCodigo(const QString &cMun, const QString &UF)
{
    korva::Query q(banco());
    // nullif turns an empty code into null before the cast: casting '' to numeric would raise an
    // error, while null matches no row and yields an empty city name.
    q.sql().setText(QStringLiteral("select nome from korva_fin.cidade\n"
                                   " where codigo_ibge = cast(nullif(:cmun, '') as numeric)\n"
                                   "   and uf = :uf"));
    q.paramByName(QStringLiteral("cmun")).setAsString(digitos(cMun));
    q.paramByName(QStringLiteral("uf")).setAsString(UF);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("nome"))->asString();
}

QString TF_SEFAZ::CidadeDoBloco(const QString &bloco)
{
    QString cidade;
    if (bloco.contains(QStringLiteral("<xMun>")))
        cidade = referencias(GetValueTag(QStringLiteral("xMun"), bloco));
    // The registry's own name wins. The city table is asked only when the name is missing, empty
    // or a lone "-", and a municipality code is present.
    if ((cidade.isEmpty() || cidade == QStringLiteral("-"))
        && bloco.contains(QStringLiteral("<cMun>")))
        cidade = CidadePorCodigo(GetValueTag(QStringLiteral("cMun"), bloco),
                                 GetValueTag(QStringLiteral("UF"), bloco));
    return cidade;
}

// Fills Cadastro from a recent cached reply or from the document manager. Failures inside the try
// block are turned into an empty SituacaoRetorno plus a text in MotivoRetorno, which ConsultaCNPJ
// reports as -1. Errors from the parameter and cache queries above that block go up to
// ConsultaCNPJ, whose own handler also answers -1.
void TF_SEFAZ::ConsultaCadastroEDoc(const QString &Documento, const QString &UF,
                                    TXMLCadastro &Cadastro)
{
    // The session's company selects the row; its own CNPJ goes with every request.
    korva::Query par(banco());
    par.sql().setText(QStringLiteral(
        "select p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha, e.cgc\n"
        "  from korva_nfe.parametros p\n"
        "  join korva_fis.empresa e on e.codigo_empresa = p.codigo_empresa\n"
        " where p.codigo_empresa = pkg_korva.get_empresa()"));
    par.open();
    if (par.isEmpty()) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return;
    }
    // Captures par by reference: par must stay open, because the user and password are read
    // through it further down.
    auto campo = [&par](const char *nome) {
        return par.fieldByName(QString::fromLatin1(nome))->asString();
    };
    const QString host = campo("edoc_host").trimmed();
    const QString grupo = campo("edoc_grupo");
    const QString cgc = campo("cgc");
    const QString base = (host.startsWith(QStringLiteral("http")) ? host
                                                                   : QStringLiteral("http://") + host)
                         + QLatin1Char(':') + campo("edoc_porta");

    korva::Query cache(banco());
    // Document and UF form the key, since one document may be registered in several states. Only
    // replies from the last day count, newest first.
    cache.sql().setText(QStringLiteral(
        "select xml from korva.cache_cadastro\n"
        " where cnpj = :cnpj and uf = :uf and data >= LOCALTIMESTAMP - interval '1 day'\n"
        " order by data desc limit 1"));
    cache.paramByName(QStringLiteral("cnpj")).setAsString(Documento);
    cache.paramByName(QStringLiteral("uf")).setAsString(UF);
    cache.open();
    QString emCache;
    if (!cache.isEmpty()) {
        emCache = cache.fieldByName(QStringLiteral("xml"))->asString();
        // A stored text without a status code is no usable reply; clearing it leads to a fresh
        // request.
        if (!emCache.contains(QStringLiteral("<cStat>")))
            emCache.clear();
    }

    try {
        QString xml;
        if (!emCache.isEmpty()) {
            xml = emCache;
        } else {
            korva::HttpClient http;
            http.setBasicAuth(campo("edoc_usuario"), campo("edoc_senha"));
            // The connection gets at most 10 seconds even when the overall limit is longer: 12000
            // gives 10000 and 12000. A limit of 500 set by a test gives 500 for both.
            http.setTimeouts(std::min(tempoLimiteMs_, 10'000), tempoLimiteMs_);
            http.setHeaders({{"encode", "true"},
                             {"cnpj", cgc.toUtf8()},
                             {"grupo", grupo.toUtf8()},
                             {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,"
                                        "*/*;q=0.8"}});
            // Encodes each value on its own, so that a character such as & cannot split the query:
            // "A&B" becomes "A%26B". The result is plain ASCII, hence fromLatin1 loses nothing.
            auto valor = [](const QString &v) {
                return QString::fromLatin1(QUrl::toPercentEncoding(v));
            };
            const korva::HttpResponse resposta = http.get(
                base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") + valor(grupo)
                + QStringLiteral("&cnpj=") + valor(cgc) + QStringLiteral("&CNPJConsCad=")
                + valor(Documento) + QStringLiteral("&UF=") + valor(UF));
            if (resposta.status >= 400)
                throw std::runtime_error(
                    QStringLiteral("HTTP/1.1 %1").arg(resposta.status).toStdString());
            xml = QString::fromUtf8(resposta.body);
            // Replies above 4000 characters are still used but not stored, so they are requested
            // again next time. Texts without a status code are not stored either, which keeps
            // error messages out of the cache.
            if (xml.size() <= 4000 && xml.contains(QStringLiteral("<cStat>"))) {
                korva::Query grava(banco());
                grava.sql().setText(
                    QStringLiteral("call korva.grava_cache_cadastro(:cnpj, :uf, :xml)"));
                grava.paramByName(QStringLiteral("cnpj")).setAsString(Documento);
                grava.paramByName(QStringLiteral("uf")).setAsString(UF);
                grava.paramByName(QStringLiteral("xml")).setAsString(xml);
                grava.execute();
            }
        }
        Cadastro.XML = xml;

        if (xml.contains(QStringLiteral("EXCEPTION"))
            || xml.contains(QStringLiteral("EspdManNFeException"))) {
            QString motivo = xml;
            // The longer word must go first. Removal ignores case, so taking out "EXCEPTION"
            // beforehand would also cut the end of "EspdManNFeException" and leave "EspdManNFe" in
            // the message. With this order "EXCEPTION|EspdManNFeException;Timeout" ends as
            // "Timeout".
            motivo.remove(QStringLiteral("EspdManNFeException"), Qt::CaseInsensitive);
            motivo.remove(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
            motivo.remove(QLatin1Char('|'));
            motivo.remove(QLatin1Char(';'));
            Cadastro.SituacaoCadastro.clear();
            Cadastro.SituacaoRetorno.clear();
            Cadastro.MotivoRetorno = motivo;
            return;
        }

        // The reply's own UF and CNPJ (in infCons) come before the registration: the fields of
        // the registration are read from its block only.
        const QString cad = primeiroInfCad(xml);
        Cadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), cad);
        // The status and its reason belong to the reply as a whole and are read from the full XML,
        // unlike cSit, which belongs to the registration.
        Cadastro.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), xml);
        Cadastro.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), xml);
        Cadastro.Nome = referencias(GetValueTag(QStringLiteral("xNome"), cad));
        Cadastro.Fantasia = referencias(GetValueTag(QStringLiteral("xFant"), cad));
        Cadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), cad);
        Cadastro.IE = GetValueTag(QStringLiteral("IE"), cad);
        Cadastro.Endereco = endereco(cad);
        Cadastro.Numero = GetValueTag(QStringLiteral("nro"), cad);
        Cadastro.Bairro = referencias(GetValueTag(QStringLiteral("xBairro"), cad));
        Cadastro.UF = GetValueTag(QStringLiteral("UF"), cad);
        Cadastro.Cidade = xml.contains(QStringLiteral("<xMun>")) || xml.contains(QStringLiteral("<cMun>"))
                              ? CidadeDoBloco(cad)
                              : QString();
        // Stored as digits only; ConsultaCNPJ puts the hyphen in afterwards.
        Cadastro.CEP = digitos(GetValueTag(QStringLiteral("CEP"), cad));
        Cadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), cad);
        Cadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), cad);
    } catch (const korva::HttpError &e) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = e.message();
    } catch (const std::exception &e) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = QString::fromUtf8(e.what());
    }
}

void TF_SEFAZ::MostraEndereco()
{
    L_nome->setText(XMLCadastro.Nome);
    R_endereco1->setText(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero
                         + QLatin1Char(' ') + XMLCadastro.Bairro + QLatin1Char(' ')
                         + XMLCadastro.Cidade + QLatin1Char('-') + XMLCadastro.UF);
    R_endereco1->setToolTip(R_endereco1->text()); // a long address is cut at the window's edge
    L_cep->setText(XMLCadastro.CEP);
}

// Only status 111 and 112 lead to a result other than -1. For 111 the first registration decides:
// cSit "1" gives 0, and any other value, an empty one included, gives 1. For 112 PercorreCadastros
// chooses among the blocks.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF)
{
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    try {
        Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
        TXMLCadastro cadastro;
        ConsultaCadastroEDoc(_Documento, UF, cadastro);
        // Only the raw reply and its status are copied at first, so after any other status the
        // registration fields stay blank from Inicializa.
        XMLCadastro.XML = cadastro.XML;
        XMLCadastro.SituacaoRetorno = cadastro.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = cadastro.MotivoRetorno;
        Progresso(QStringLiteral("Analisando retorno"));
        Progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ")
                  + XMLCadastro.MotivoRetorno);
        if (XMLCadastro.SituacaoRetorno == QStringLiteral("111")) {
            const QString xml = XMLCadastro.XML, situacao = XMLCadastro.SituacaoRetorno,
                          motivo = XMLCadastro.MotivoRetorno;
            XMLCadastro = cadastro;
            XMLCadastro.XML = xml;
            XMLCadastro.SituacaoRetorno = situacao;
            XMLCadastro.MotivoRetorno = motivo;
            XMLCadastro.CEP = formataCep(XMLCadastro.CEP);
            MostraEndereco();
            return XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
        }
        if (XMLCadastro.SituacaoRetorno == QStringLiteral("112"))
            return PercorreCadastros(CNPJ);
        return -1;
    } catch (...) {
        // An empty status keeps a caller from taking a half-finished consultation for an answered
        // one.
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
        return -1;
    }
}

// Walks the registrations in the order of the reply and leaves in XMLCadastro the data of the last
// one it read. It stops at the first active one, or at the one whose IE equals that of the client
// stored in the database. If neither turns up, the result is 1 with the last block's data.
int TF_SEFAZ::PercorreCadastros(const QString &CNPJ)
{
    korva::Query cliente(banco());
    cliente.sql().setText(QStringLiteral(
        "select korva.so_numero(inscricao_estadual) as ie from korva_fin.cliente\n"
        " where korva.so_numero(cgc) = korva.so_numero(:cnpj) limit 1"));
    cliente.paramByName(QStringLiteral("cnpj")).setAsString(CNPJ);
    cliente.open();
    const QString ieCliente =
        cliente.isEmpty() ? QString() : cliente.fieldByName(QStringLiteral("ie"))->asString();

    // A reply that holds no registration verifies nothing: the save must not go on.
    int resultado = -1;
    // Works on a copy, because the loop cuts blocks off the front while XMLCadastro.XML must keep
    // the whole reply.
    QString resto = XMLCadastro.XML;
    while (!resto.isEmpty() && resto.contains(InfCadFim)) {
        const int fim = resto.indexOf(InfCadFim) + InfCadFim.size();
        const int inicio = resto.indexOf(InfCadInicio);
        const QString bloco = inicio >= 0 && inicio < fim ? resto.mid(inicio, fim - inicio)
                                                          : QString();
        // Removes everything through the closing tag before the block is examined. Each round thus
        // shortens the text, also when continue skips a block without an opening tag, and the loop
        // is sure to end.
        resto.remove(0, fim);
        if (!bloco.contains(InfCadInicio))
            continue;
        XMLCadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
        XMLCadastro.Nome = referencias(GetValueTag(QStringLiteral("xNome"), bloco));
        XMLCadastro.Fantasia = referencias(GetValueTag(QStringLiteral("xFant"), bloco));
        XMLCadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
        XMLCadastro.IE = GetValueTag(QStringLiteral("IE"), bloco);
        XMLCadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
        XMLCadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
        XMLCadastro.UF = GetValueTag(QStringLiteral("UF"), bloco);
        if (bloco.contains(QStringLiteral("<ender>"))) {
            XMLCadastro.Endereco = endereco(bloco);
            XMLCadastro.Numero = GetValueTag(QStringLiteral("nro"), bloco);
            XMLCadastro.Bairro = referencias(GetValueTag(QStringLiteral("xBairro"), bloco));
            XMLCadastro.Cidade = CidadeDoBloco(bloco);
            XMLCadastro.CEP = formataCep(GetValueTag(QStringLiteral("CEP"), bloco));
            MostraEndereco();
        }
        resultado = XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
        // Example: the client's IE is 222 and the reply holds 111 inactive, 222 inactive and 333
        // active. The loop stops at 222 with result 1 and does not read 333. Without a stored IE
        // it would go on to 333 and return 0.
        if (resultado == 0 || (!ieCliente.isEmpty() && XMLCadastro.IE == ieCliente))
            break;
    }
    return resultado;
}

// --- the interactive consultation ------------------------------------------------------------

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ)
{
    if (!isCreated())
        finishCreation();
    // The modal loop takes no arguments, so the inputs are kept in members: FormShow displays the
    // document, and cxButton1Click passes it on with the chosen UF.
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    // A window closed before any check answers "no answer", never a result of an earlier show.
    _Resultado = -1;
    showModal();
    return _Resultado;
}

void TF_SEFAZ::FormCreate(QObject *)
{
    // Records the full height before MostraPainel first shrinks the window. Read later, it could
    // be the reduced height, and the panel would no longer fit.
    v_Height = height();
    const FabricaConsultaCep &fabrica = fabricaConsultaCep();
    _F_CEP = fabrica ? fabrica() : consultaCepPadrao();
}

void TF_SEFAZ::FormDestroy(QObject *)
{
    _F_CEP.reset();
}

// Runs at each showing, so a reused window starts again with the current document, the panel
// hidden and confirmation disabled.
void TF_SEFAZ::FormShow(QObject *)
{
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(_Documento);
    LProgresso->setText(tr("Selecione a UF do cadastro que deseja consultar e clique em "
                           "\"Prosseguir\"."));
    MostraPainel(false);
}

// The result panel shows the answer below the progress text; hidden, the window is that much
// shorter.
void TF_SEFAZ::MostraPainel(bool mostra)
{
    // Both heights derive from the recorded v_Height and not from the current one, so repeated
    // calls do not add up. With a height of 400 and a panel of 150, hidden gives 250 and shown
    // gives 400 again.
    const int altura = mostra ? v_Height : v_Height - Panel1->height();
    Panel1->setVisible(mostra);
    b_confirmar->setEnabled(mostra);
    setFixedSize(width(), altura);
}

// Runs the registry check, then refines the result with the postal check. A result of 0, 1 or 3
// opens the panel for confirmation; -1 and 9 lead to the question whether to try again.
void TF_SEFAZ::cxButton1Click(QObject *)
{
    // What is shown belongs to this consultation only: nothing of an earlier answer stays, and
    // until the service finds the CEP there is no postal address to choose.
    L_nome->clear();
    R_endereco1->setText(QString());
    R_endereco1->setToolTip(QString());
    L_cep->clear();
    // The registry's address is the preselected choice; the postal one has to be picked
    // deliberately.
    R_endereco1->setChecked(true);
    R_endereco2->setText(QString());
    R_endereco2->setToolTip(QString());
    R_endereco2->setEnabled(false);
    R_endereco2->show();

    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->currentText());
    if (_Resultado == 0 || _Resultado == 1) {
        Progresso(tr("Validando CEP..."));
        if (XMLCadastro.CEP.isEmpty()) {
            // Nothing to validate: only the registry's address can be chosen.
            LProgresso->setText(tr("Escolha o endereço e clique em \"Confirmar\"."));
            R_endereco2->hide();
        } else {
            // The lookup's codes differ from this window's results: -1 means the CEP was not found
            // and becomes 3, 0 means found, and 9 is a failed service, also used when there is no
            // lookup object.
            const int cep = _F_CEP ? _F_CEP->Consulta(XMLCadastro.CEP) : 9;
            if (cep == -1) {
                LProgresso->setText(tr("CEP não encontrado!"));
                R_endereco2->setText(tr("CEP não encontrado!"));
                // An inactive registration stays inactive whatever the postal service says.
                if (_Resultado != 1)
                    _Resultado = 3;
            } else if (cep == 0) {
                LProgresso->setText(tr("Escolha o endereço e clique em \"Confirmar\"."));
                const EnderecoPostal e = _F_CEP->Endereco();
                R_endereco2->setText(e.Endereco + QLatin1Char(' ') + e.Bairro + QLatin1Char(' ')
                                     + e.Municipio + QLatin1Char('-') + e.UF);
                R_endereco2->setToolTip(R_endereco2->text());
                R_endereco2->setEnabled(true);
                if (_Resultado != 1)
                    _Resultado = 0;
            } else if (cep == 9) {
                LProgresso->setText(
                    tr("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                       "Internet e tente consultar novamente."));
                // Replaces even an inactive result of 1, so a failed postal service keeps the
                // panel closed and nothing can be confirmed.
                _Resultado = 9;
            }
        }
    }

    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        MostraPainel(true);
        return;
    }
    // No answer to show: what an earlier consultation showed must not be confirmed now.
    MostraPainel(false);
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja efetuar nova consulta?"),
                                 korva::MessageButtons::YesNo)
        == korva::ModalResult::Yes) {
        setActiveControl(cmbUF);
        // Leaves the handler before the closing code below, so the window stays open with the UF
        // list focused for another attempt.
        throw korva::SilentAbort();
    }
    // Ending the modal loop lets ConsultaNovoCNPJ return _Resultado, here -1 or 9. A window that
    // is not shown modally has no such loop and is simply closed.
    if (inModalShow())
        setModalResult(korva::ModalResult::Cancel);
    else
        close();
}

// Replaces the registry's address in XMLCadastro only when the postal option is both checked and
// enabled, that is, after a CEP was found. Otherwise the registry's address stays as it was read.
void TF_SEFAZ::b_confirmarClick(QObject *)
{
    if (R_endereco2->isChecked() && R_endereco2->isEnabled() && _F_CEP) {
        const EnderecoPostal e = _F_CEP->Endereco();
        XMLCadastro.Endereco = e.Endereco;
        // EnderecoPostal carries no house number, and the registry's number belongs to the address
        // being replaced. The CEP is kept, since the postal address was looked up from it.
        XMLCadastro.Numero.clear();
        XMLCadastro.Bairro = e.Bairro;
        XMLCadastro.Cidade = e.Municipio;
        XMLCadastro.UF = e.UF;
    }
    if (inModalShow())
        setModalResult(korva::ModalResult::Ok);
    else
        hide();
}

// isPrint() is false for control characters such as Tab (0x09), Enter (0x0D) and Esc (0x1B), so
// those pass unchanged; a printable key is replaced by a null QChar through the reference.
void TF_SEFAZ::cmbUFKeyPress(QObject *, QChar &key)
{
    // The UF is picked from the list only: typed letters would jump to another UF unnoticed.
    // Tab, Enter and Esc keep their work.
    if (key.isPrint())
        key = QChar();
}
