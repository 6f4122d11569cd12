#include "U_ModalidadePagina.h"

#include "chave_pix.h"

#include "platform/ui/data/db_memo.h"
#include "platform/ui/data/db_radio_group.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>

TP_ModalidadePagina::TP_ModalidadePagina(QWidget *aba, IModalidade &janela)
    : korva::FormPage(aba), janela_(janela)
{
}

void TP_ModalidadePagina::teclaChavePix(korva::DBRadioGroup *tipo, korva::DBMemo *chave,
                                        QChar &tecla)
{
    const korva::TeclaChavePix r = korva::FiltraTeclaChavePix(tipo->itemIndex(), chave->text(), tecla);
    if (r.reescreve) {
        chave->setPlainText(r.texto);
        chave->moveCursor(QTextCursor::End);
    }
    tecla = r.tecla;
}

void TP_ModalidadePagina::BlocoLinhaDigitavelExit(QObject *sender)
{
    janela_.BlocoLinhaDigitavelExit(sender);
}

void TP_ModalidadePagina::CampoBoletoExit(QObject *sender)
{
    janela_.CampoBoletoExit(sender);
}

void TP_ModalidadePagina::CkBPgtoFGTSSicoobPropertiesChange(QObject *sender)
{
    janela_.CkBPgtoFGTSSicoobPropertiesChange(sender);
}

void TP_ModalidadePagina::CodBarArrecadacaoExit(QObject *sender)
{
    janela_.CodBarArrecadacaoExit(sender);
}

void TP_ModalidadePagina::CodBarBoletoExit(QObject *sender)
{
    janela_.CodBarBoletoExit(sender);
}

void TP_ModalidadePagina::CodBarBoletoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    janela_.CodBarBoletoKeyDown(sender, key, shift);
}

void TP_ModalidadePagina::DBEdit32Exit(QObject *sender)
{
    janela_.DBEdit32Exit(sender);
}

void TP_ModalidadePagina::LimpaCodBarArrecadacaoClick(QObject *sender)
{
    janela_.LimpaCodBarArrecadacaoClick(sender);
}

void TP_ModalidadePagina::LimpaCodBarBoletoClick(QObject *sender)
{
    janela_.LimpaCodBarBoletoClick(sender);
}

void TP_ModalidadePagina::LimpaLinhaDigitavelClick(QObject *sender)
{
    janela_.LimpaLinhaDigitavelClick(sender);
}

void TP_ModalidadePagina::TipoCodBarExit(QObject *sender)
{
    janela_.TipoCodBarExit(sender);
}

void TP_ModalidadePagina::TipoCodBarKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    janela_.TipoCodBarKeyDown(sender, key, shift);
}

void TP_ModalidadePagina::TipoCodBarPesquisaClick(QObject *sender)
{
    janela_.TipoCodBarPesquisaClick(sender);
}

void TP_ModalidadePagina::cadBancoClick(QObject *sender)
{
    janela_.cadBancoClick(sender);
}

void TP_ModalidadePagina::rgTipoLayoutClick(QObject *sender)
{
    janela_.rgTipoLayoutClick(sender);
}

void TP_ModalidadePagina::rgTipoLayoutCtaTriClick(QObject *sender)
{
    janela_.rgTipoLayoutCtaTriClick(sender);
}

void TP_ModalidadePagina::rgpBanrisulCamaraCompensacaoClick(QObject *sender)
{
    janela_.rgpBanrisulCamaraCompensacaoClick(sender);
}

// ---- columns cleared together ---------------------------------------------------------------

void TP_ModalidadePagina::limpaCodigoGPS()
{
    janela_.limpaModalidade({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}

void TP_ModalidadePagina::limpaContribuinte()
{
    janela_.limpaModalidade({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
}

void TP_ModalidadePagina::limpaAgenciaConta()
{
    janela_.limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                             "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR"});
}

void TP_ModalidadePagina::limpaDadosBancarios()
{
    limpaAgenciaConta();
    janela_.limpaModalidade({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
}

// ---- the fixed list of forms of payment -------------------------------------------------------

void TP_ModalidadePagina::preencheFormasLancamento()
{
    if (!listaFormas_)
        return;
    const QSignalBlocker bloqueio(listaFormas_);
    listaFormas_->clear();
    for (std::size_t i = 0; i < nEntradasFormas_; ++i)
        listaFormas_->addItem(QString::fromUtf8(entradasFormas_[i].texto));
}

void TP_ModalidadePagina::mostraFormaLancamentoDoCodigo(const QString &codigo)
{
    if (!listaFormas_)
        return;
    int posicao = -1;
    for (std::size_t i = 0; i < nEntradasFormas_ && posicao < 0; ++i) {
        if (entradasFormas_[i].codigo && codigo == QLatin1String(entradasFormas_[i].codigo))
            posicao = int(i);
    }
    if (posicao < 0 || listaFormas_->currentIndex() >= 0)
        return;
    const QSignalBlocker bloqueio(listaFormas_);
    listaFormas_->setCurrentIndex(posicao);
}

QString TP_ModalidadePagina::codigoDaPosicao(int posicao) const
{
    if (posicao < 0 || std::size_t(posicao) >= nEntradasFormas_ || !entradasFormas_[posicao].codigo)
        return {};
    return QString::fromLatin1(entradasFormas_[posicao].codigo);
}

// ---- PIX chosen in a fixed list ---------------------------------------------------------------

void TP_ModalidadePagina::passoPixTransferencia(QTabWidget *folhas, QWidget *folhaPix)
{
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", QStringLiteral("45"));
    janela_.chavePixDoFornecedor();
    folhas->setCurrentWidget(folhaPix);
    limpaDadosBancarios();
    janela_.limpaModalidade({"PIX_QRCODE"});
}

void TP_ModalidadePagina::passoPixQRCode(QTabWidget *folhas, QWidget *folhaPix)
{
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", QStringLiteral("47"));
    folhas->setCurrentWidget(folhaPix);
    limpaDadosBancarios();
    janela_.limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX"});
}
