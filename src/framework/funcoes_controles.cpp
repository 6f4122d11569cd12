/*
 * Walks the controls of a window to switch them between editable and read-only, lays out tool
 * bars, makes client areas scroll, and checks typed dates. The walks rest on controlesFilhos,
 * which hides Qt's inner widgets and treats an editor or grid as a leaf, and on the class tests
 * that choose between read-only and disabled. For scrolling, RolaAreaCliente must come first: it
 * attaches the TamanhoAoMostrar object that AmpliaAreaCliente later looks up among the window's
 * children. MedeAbasPelaAtual complements them by making the size hint of each tab control follow
 * its current page.
 */
#include "funcoes_controles.h"

#include "platform/ui/class_names.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

namespace {

namespace Classe = korva::ClassName;

bool classeEntre(const QWidget *w, std::initializer_list<QLatin1String> nomes)
{
    return korva::isClassOneOf(w, nomes);
}

// A masked edit is a QLineEdit too, so it is left out here and taken by ehOutraEdicao. The two
// tests never both hold, and a masked edit is disabled where a plain one turns read-only in
// HabilitaControles.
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
    // Editable combo boxes and spin boxes hold a QLineEdit of their own. Without this test the
    // walks would go inside and switch that inner edit apart from its owner.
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
    // The direct children of a tab control are its tab bar and an inner stack, so the pages are
    // asked for by index. Stacks and scroll areas are opened up in the same way.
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
        // Dialogs owned by the container are windows of their own and are skipped, as are widgets
        // whose names carry Qt's internal "qt_" prefix.
        if (w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            filhos << w;
    }
    return filhos;
}

void pintaFundo(QWidget *w, const QColor &cor)
{
    // Only the Base role changes in a copy of the control's palette; its text and selection
    // colours stay as they were.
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
        // A plain edit turns read-only instead of disabled, so its text can still be selected and
        // copied. The container itself also passes through these tests after its contents.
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
        // A container with a single control is not entered. It is tested as a control itself, and
        // what it holds stays as it is unless one of the branches below fits the container.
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
    // CxDBMemo is not counted as a memo here, so when disabled it takes the focus by click only,
    // like the single-line editors.
    const bool memo = classeEntre(controle, {Classe::Memo, Classe::DBMemo});
    if (habilita) {
        // Undoes a disabling made elsewhere, for example by HabilitaControles, since the other
        // branch here only sets read-only. A CxDBMemo keeps its enabled state.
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
        // The colour comes from the application's palette, so disabled editors look alike whatever
        // palette their parent has.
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
    // Tags are looked up from 0 to the number of controls less one; a control with a higher tag is
    // not moved. With widths 30, 20 and 40 for tags 0, 1 and 2, and tag 1 invisible, the others
    // land at x = 0 and x = 30.
    for (int i = 0; i < controles.size(); ++i) {
        for (QWidget *controle : controles) {
            if (korva::tag(controle) != i)
                continue;
            if (korva::isVisible(controle)) {
                controle->move(posicao, controle->y());
                posicao += controle->width();
            }
            // Stops at the first control with the tag, even an invisible one, so a second control
            // with the same tag keeps its position.
            break;
        }
    }
}

namespace {

// Sizes a window whose client area scrolls each time it is shown, when its pages hold what the
// show handler put in them: as large as its contents ask, within the screen's free area, and
// centred there again.
class TamanhoAoMostrar : public QObject
{
public:
    // The window is the QObject parent, so this object is deleted with it and can be found among
    // its children.
    TamanhoAoMostrar(QWidget *janela, QScrollArea *rolagem)
        : QObject(janela), janela_(janela), rolagem_(rolagem)
    {
        janela->installEventFilter(this);
    }

    // soAmplia: a page shown while the window is open makes it only grow, and it stays where it
    // is as far as the screen allows.
    void ajusta(bool soAmplia = false) const
    {
        const QScreen *tela = janela_->screen() ? janela_->screen() : QGuiApplication::primaryScreen();
        const QRect livre = tela->availableGeometry();
        // What the window adds around the scrolled area (tool bars, margins) and the frame.
        const QSize extra = janela_->size() - rolagem_->viewport()->size();
        const QSize moldura = janela_->frameGeometry().size() - janela_->size();
        const QSize conteudo = rolagem_->widget()->sizeHint();
        const int barra = rolagem_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The scroll bar's width is added so that a vertical bar does not take room from the
        // contents. Contents of 800 x 900, extra of 20 x 100 and a bar of 16 ask for 836 x 1000; a
        // free area of 1366 x 728 with a frame of 8 x 32 reduces that to 836 x 696.
        const QSize desejado(conteudo.width() + extra.width() + barra,
                             conteudo.height() + extra.height());
        QSize tamanho(std::min(desejado.width(), livre.width() - moldura.width()),
                      std::min(desejado.height(), livre.height() - moldura.height()));
        if (!soAmplia) {
            janela_->resize(tamanho);
            janela_->move(livre.center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
            return;
        }
        // Width and height are compared apart: a wish of 836 x 696 on a window of 900 x 600 gives
        // 900 x 696.
        tamanho = tamanho.expandedTo(janela_->size());
        if (tamanho == janela_->size())
            return;
        janela_->resize(tamanho);
        const QRect quadro = janela_->frameGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: with a free area from 0 to 1365
        // and a frame 900 wide, x may reach 466. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp does not allow; a frame that is too wide then
        // starts at the left edge.
        const int x = std::clamp(quadro.x(), livre.left(), std::max(livre.left(), livre.right() + 1 - quadro.width()));
        const int y = std::clamp(quadro.y(), livre.top(), std::max(livre.top(), livre.bottom() + 1 - quadro.height()));
        janela_->move(x, y);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == janela_ && event->type() == QEvent::Show)
            ajusta();
        // The event is only observed; returning true would keep the window from handling its own
        // show event.
        return false;
    }

private:
    QWidget *janela_;
    QScrollArea *rolagem_;
};

} // namespace

// Requires that areaCliente already has a parent, whose layout, if there is one, gives its place
// to the scroll area.
void RolaAreaCliente(QWidget *janela, QWidget *areaCliente)
{
    QWidget *pai = areaCliente->parentWidget();
    auto *rolagem = new QScrollArea(pai);
    rolagem->setObjectName(areaCliente->objectName() + QStringLiteral("Scroll"));
    rolagem->setFrameShape(QFrame::NoFrame);
    // The contents fill the viewport when there is room, and bars appear only once it falls below
    // their minimum size.
    rolagem->setWidgetResizable(true);
    rolagem->setSizePolicy(areaCliente->sizePolicy());
    // Must come before setWidget, which reparents areaCliente and so takes it out of the layout,
    // leaving replaceWidget nothing to find. The old layout item it returns belongs to the caller,
    // hence the delete.
    if (QLayout *layout = pai->layout())
        delete layout->replaceWidget(areaCliente, rolagem);
    rolagem->setWidget(areaCliente);
    (new TamanhoAoMostrar(janela, rolagem))->ajusta();
}

void AmpliaAreaCliente(QWidget *janela)
{
    if (!janela->isVisible())
        return; // sized when shown
    // TamanhoAoMostrar declares no Q_OBJECT, so qobject_cast cannot tell it from other objects and
    // dynamic_cast is used. A window without one is left alone.
    for (QObject *filho : janela->children())
        if (auto *tamanho = dynamic_cast<TamanhoAoMostrar *>(filho))
            tamanho->ajusta(true);
}

void MedeAbasPelaAtual(QWidget *raiz)
{
    for (QTabWidget *abas : raiz->findChildren<QTabWidget *>()) {
        auto mede = [abas] {
            for (int i = 0; i < abas->count(); ++i) {
                QWidget *pagina = abas->widget(i);
                // A page with the Ignored policy adds nothing to the stack's size hint, so only
                // the current page counts.
                const auto politica = pagina == abas->currentWidget() ? QSizePolicy::Preferred
                                                                      : QSizePolicy::Ignored;
                pagina->setSizePolicy(politica, politica);
            }
            // A hidden page's change of policy tells no layout: the control tells its own.
            abas->updateGeometry();
        };
        // Run once for the page in view now, then at each change. The tab control is also the
        // connection's context, so the captured pointer is not used after it is gone. Tab controls
        // added later are not covered.
        mede();
        QObject::connect(abas, &QTabWidget::currentChanged, abas, mede);
    }
}

bool ConfereData(QLineEdit *edit)
{
    const QString texto = edit->text().trimmed();
    bool vazio = true;
    // An untouched mask still returns its slashes, so an edit counts as empty when it has no
    // digit, not when its text is empty. "31/02/2026" has digits but gives no valid QDate and is
    // refused, as is a half-typed "12/03/".
    for (const QChar c : texto)
        vazio = vazio && !c.isDigit();
    if (vazio || QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
        return true;
    korva::dialogs().message(
        korva::MessageKind::Warning,
        QCoreApplication::translate("DataDigitada", "'%1' não é uma data válida").arg(texto));
    // The focus is asked for later because this may run while the edit is losing it. In a window
    // that is no korva::Form only the warning is given.
    if (auto *janela = qobject_cast<korva::Form *>(edit->window()))
        janela->setActiveControlLater(edit);
    return false;
}

void RecusaDataImpossivel(QLineEdit *edit)
{
    korva::ControlEvents &eventos = korva::events(edit);
    // The handler already set is copied before it is replaced and is called after the date check,
    // so it is not lost. Calling this function twice on one edit would stack two checks.
    const korva::NotifyEvent anterior = eventos.onExit;
    eventos.onExit = [edit, anterior](QObject *sender) {
        if (!ConfereData(edit))
            korva::abortSilently();
        if (anterior)
            anterior(sender);
    };
}
