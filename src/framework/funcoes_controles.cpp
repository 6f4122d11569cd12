#include "funcoes_controles.h"

#include "platform/ui/class_names.h"
#include "platform/ui/components.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace {

namespace Classe = korva::ClassName;

bool classeEntre(const QWidget *w, std::initializer_list<QLatin1String> nomes)
{
    return korva::isClassOneOf(w, nomes);
}

bool ehEdicaoSimples(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) && !classeEntre(w, {Classe::MaskEdit});
}

bool ehOutraEdicao(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || (qobject_cast<const QLineEdit *>(w) && classeEntre(w, {Classe::MaskEdit}));
}

bool ehGrupoRadio(const QWidget *w)
{
    return classeEntre(w, {Classe::RadioGroup, Classe::CxRadioGroup, Classe::CxDBRadioGroup});
}

bool ehEdicaoData(const QWidget *w)
{
    return qobject_cast<const QDateTimeEdit *>(w) != nullptr;
}

bool ehComboLookup(const QWidget *w)
{
    return classeEntre(w, {Classe::DBLookupComboBox});
}

bool ehGrade(const QWidget *w)
{
    return classeEntre(w, {Classe::Grid}) || qobject_cast<const QAbstractItemView *>(w);
}

// Controls that are leaves for these utilities, whatever Qt puts inside them.
bool ehControleFinal(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || ehOutraEdicao(w) || ehGrade(w) || ehGrupoRadio(w);
}

// The controls a container holds, in creation order (Qt's own inner widgets left out).
QList<QWidget *> controlesFilhos(QWidget *container)
{
    QList<QWidget *> filhos;
    if (!container || ehControleFinal(container))
        return filhos;
    if (auto *tabs = qobject_cast<QTabWidget *>(container)) {
        for (int i = 0; i < tabs->count(); ++i)
            filhos << tabs->widget(i);
        return filhos;
    }
    if (auto *pilha = qobject_cast<QStackedWidget *>(container)) {
        for (int i = 0; i < pilha->count(); ++i)
            filhos << pilha->widget(i);
        return filhos;
    }
    if (auto *rolagem = qobject_cast<QScrollArea *>(container)) {
        if (rolagem->widget())
            filhos << rolagem->widget();
        return filhos;
    }
    for (QObject *filho : container->children()) {
        auto *w = qobject_cast<QWidget *>(filho);
        if (w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            filhos << w;
    }
    return filhos;
}

void pintaFundo(QWidget *w, const QColor &cor)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Base, cor);
    w->setPalette(paleta);
}

} // namespace

void HabilitaControles(QWidget *container, bool habilita)
{
    for (QWidget *controle : controlesFilhos(container)) {
        if (!controlesFilhos(controle).isEmpty())
            HabilitaControles(controle, habilita);
        if (ehEdicaoSimples(controle)) {
            korva::setReadOnly(controle, !habilita);
        } else if (ehOutraEdicao(controle)) {
            controle->setEnabled(habilita);
        } else if (qobject_cast<QAbstractButton *>(controle) || ehGrupoRadio(controle)
                   || ehEdicaoData(controle) || ehComboLookup(controle) || ehGrade(controle)) {
            controle->setEnabled(habilita);
        }
    }
}

void HabilitaEdicaoControles(QWidget *container, bool habilita)
{
    for (QWidget *controle : controlesFilhos(container)) {
        if (controlesFilhos(controle).size() > 1) {
            HabilitaEdicaoControles(controle, habilita);
        } else if (ehEdicaoSimples(controle) || ehOutraEdicao(controle)) {
            HabilitaEdicaoControle(controle, habilita);
        } else if (qobject_cast<QAbstractButton *>(controle)
                   || classeEntre(controle, {Classe::RadioGroup, Classe::CxRadioGroup})) {
            controle->setEnabled(habilita);
        } else if (classeEntre(controle, {Classe::CxDBRadioGroup})) {
            korva::setReadOnly(controle, !habilita);
        } else if (ehEdicaoData(controle) || ehComboLookup(controle)
                   || classeEntre(controle, {Classe::CxDBCalcEdit, Classe::DBComboBox})) {
            HabilitaEdicaoControle(controle, habilita);
        }
    }
}

void HabilitaEdicaoControle(QWidget *controle, bool habilita)
{
    if (!controle)
        return;
    // Qt's own date edit stands for the component pack's date edit.
    if (!classeEntre(controle, {Classe::Edit, Classe::DBEdit, Classe::Memo, Classe::DBMemo,
                                Classe::DBComboBox, Classe::DBLookupComboBox, Classe::DBDateEdit,
                                Classe::DateEdit, Classe::QtDateEdit, Classe::CxDBDateEdit,
                                Classe::CxDBCalcEdit, Classe::CxDBMemo}))
        return;
    const bool memo = classeEntre(controle, {Classe::Memo, Classe::DBMemo});
    if (habilita) {
        if (!classeEntre(controle, {Classe::CxDBMemo}))
            controle->setEnabled(true);
        korva::setReadOnly(controle, false);
        controle->setFocusPolicy(Qt::StrongFocus);
        pintaFundo(controle, Qt::white);
    } else {
        korva::setReadOnly(controle, true);
        // Out of the Tab order but still reachable with the mouse; a memo keeps its place so
        // its text can be scrolled and copied.
        controle->setFocusPolicy(memo ? Qt::StrongFocus : Qt::ClickFocus);
        pintaFundo(controle, QApplication::palette().color(QPalette::Window));
    }
}

void HabilitaEdicao(QWidget *controle, bool habilita)
{
    HabilitaEdicaoControle(controle, habilita);
}

void OrdenaBotoesBarra(QWidget *barra)
{
    const QList<QWidget *> controles = controlesFilhos(barra);
    int posicao = 0;
    for (int i = 0; i < controles.size(); ++i) {
        for (QWidget *controle : controles) {
            if (korva::tag(controle) != i)
                continue;
            if (korva::isVisible(controle)) {
                controle->move(posicao, controle->y());
                posicao += controle->width();
            }
            break;
        }
    }
}

void RolaAreaCliente(QWidget *janela, QWidget *areaCliente)
{
    const QSize desejado = janela->sizeHint();
    QWidget *pai = areaCliente->parentWidget();
    auto *rolagem = new QScrollArea(pai);
    rolagem->setObjectName(areaCliente->objectName() + QStringLiteral("Scroll"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setSizePolicy(areaCliente->sizePolicy());
    if (QLayout *layout = pai->layout())
        delete layout->replaceWidget(areaCliente, rolagem);
    rolagem->setWidget(areaCliente);
    const QRect tela = (janela->screen() ? janela->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    janela->resize(std::min(desejado.width() + 24, tela.width() - 16),
                   std::min(desejado.height(), tela.height() - 48));
}

void MedeAbasPelaAtual(QWidget *raiz)
{
    for (QTabWidget *abas : raiz->findChildren<QTabWidget *>()) {
        auto mede = [abas] {
            for (int i = 0; i < abas->count(); ++i) {
                QWidget *pagina = abas->widget(i);
                const auto politica = pagina == abas->currentWidget() ? QSizePolicy::Preferred
                                                                      : QSizePolicy::Ignored;
                pagina->setSizePolicy(politica, politica);
            }
            // A hidden page's change of policy tells no layout: the control tells its own.
            abas->updateGeometry();
        };
        mede();
        QObject::connect(abas, &QTabWidget::currentChanged, abas, mede);
    }
}
