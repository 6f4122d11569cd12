// The occurrence editor of a payable title: the type search, the complement each type takes.
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "consultas_pagar.h"

#include "U_PesquisaGlobal.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

// Edits one occurrence row of MainTable, letting the occurrence type decide how the complement is
// entered. A type code, typed or picked through b_ocorrenciaClick, ends in DBEdit1Exit, which
// reads the type, checks the user's permission, sets the mask and prefills or locks MaskEdit1.
// Text changes in MaskEdit1 reach COMPLEMENTO through MaskEdit1Change, with mascara_ deciding
// whether literals are dropped. Writes to the row need it in edit or insert state, so the handlers
// test editando() or call edit() first.
TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

QString TextoSemPermissaoOcorrencia(const QString &descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco()
           + QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao
           + QStringLiteral("\".  Por favor, verifique!");
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(QObject *owner)
    : TF_DetailGrid2(owner)
{
    inheritDesign(static_cast<Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia &>(*this), Panel_Client);
    FirstTabField = DBDateEdit1;
    DBMemo1->setMaxLength(1024);
    // textChanged also fires when code calls setText or clear, so the prefills made in DBEdit1Exit
    // reach COMPLEMENTO by the same path as typing.
    connect(MaskEdit1, &QLineEdit::textChanged, this,
            [this](const QString &texto) { MaskEdit1Change(texto); });
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia()
{
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == this)
        F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

// False for a null MainTable, so code that tests it first may use MainTable without a check of its
// own.
bool TF_Titulo_Pagar_Detalhe_Ocorrencia::editando() const
{
    return MainTable
           && (MainTable->state() == korva::DataSetState::Edit
               || MainTable->state() == korva::DataSetState::Insert);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::defineMascara(const QString &mascara)
{
    if (mascara == mascara_.text())
        return;
    // mascara_ changes before the edit is touched, because clear() and setInputMask() can fire
    // MaskEdit1Change, which reads it to decide how the text is stored.
    mascara_ = korva::EditMask(mascara);
    // What was typed for another kind of complement does not fit the new mask.
    if (!mascara_.isEmpty())
        MaskEdit1->clear();
    MaskEdit1->setInputMask(mascara_.qtInputMask());
    if (!mascara_.isEmpty())
        MaskEdit1->clear();
}

QString TF_Titulo_Pagar_Detalhe_Ocorrencia::semLiterais(const QString &texto) const
{
    // The literal characters of the mask ("/" of a date) are not stored.
    static const QString codigos = QStringLiteral("09#LlAaCc<>!\\");
    const QString desenho = mascara_.text().section(u';', 0, 0);
    QString valor;
    // A character is dropped only if the pattern before the first semicolon holds it as a literal.
    // For "12/05/2024" under "!99/99/0000" both slashes go and "12052024" remains; the zeros stay
    // although the pattern contains 0, because codigos lists it as a mask code.
    for (QChar c : texto)
        if (codigos.contains(c) || !desenho.contains(c))
            valor += c;
    return valor;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::MaskEdit1Change(const QString &texto)
{
    // Clearing or filling the edit while the row is only browsed must not write to it.
    if (!editando())
        return;
    MainTable->fieldByName(QStringLiteral("COMPLEMENTO"))
        ->setValue(mascara_.isEmpty() || mascara_.keepsLiterals() ? texto : semLiterais(texto));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(QObject *sender)
{
    DS_Ocorrencia.setDataSet(MainTable);
    TF_DetailGrid2::FormShow(sender);
    // A new row is dated with the server's day at midnight; an existing row keeps its date.
    if (editando() && MainTable->state() == korva::DataSetState::Insert)
        MainTable->fieldByName(QStringLiteral("DATA"))
            ->setValue(QDateTime(DataHoraServidor().date(), QTime()));
    DBDateEdit1->setEnabled(false);
    // A date mask left from an earlier row must not limit this one; DBEdit1Exit sets it again when
    // the type calls for it.
    defineMascara({});
    MaskEdit1->clear();
    MaskEdit1->setEnabled(true);
    Pagar::pinta(MaskEdit1, Pagar::Cor::Window);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(QObject *sender)
{
    if (korva::canFocus(DBEdit1))
        korva::setFocus(DBEdit1);
    TF_DetailGrid2::B_NovoClick(sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && b_ocorrencia->isEnabled())
        korva::click(b_ocorrencia);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal)
        return;
    if (korva::canFocus(DBEdit1))
        korva::setFocus(DBEdit1);
    F_PesquisaGlobal->Query.close();
    // The list holds only types this user may use, yet DBEdit1Exit checks again because a typed
    // code does not pass through here.
    F_PesquisaGlobal->Query.sql().setLines({
        QStringLiteral("SELECT descricao \"Descrição\", id_ocorrencia_pagar \"Código\""),
        QStringLiteral("  FROM korva_fin.ocorrencia_pagar"),
        QStringLiteral(" WHERE upper(descricao) LIKE :WordSearch"),
        QStringLiteral("   AND pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1"),
        QStringLiteral(" ORDER BY descricao"),
    });
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    if (!editando())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->setValue(escolha);
    // Setting the field from code does not make the edit lose focus, so the exit handler is called
    // to apply the chosen type as if it had been typed.
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(QObject *)
{
    if (!MainTable)
        return;
    const QVariant id = MainTable->fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->value();
    // A null or non-numeric code leaves numero false: no query runs, existe is false and the
    // description ends up empty if the row is being edited.
    bool numero = false;
    id.toString().trimmed().toLongLong(&numero);
    std::unique_ptr<korva::Query> tipo;
    if (numero)
        tipo = Pagar::consulta(
            {QStringLiteral("SELECT tipo_complemento, descricao, campo_modificacao,"),
             QStringLiteral("       complemento tem_complemento,"),
             QStringLiteral("       pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) permissao_usuario"),
             QStringLiteral("  FROM korva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = CAST(:ID AS numeric)")},
            {{QStringLiteral("ID"), id}});
    const bool existe = tipo && !tipo->isEmpty();
    auto texto = [&](const char *nome) {
        return existe ? tipo->fieldByName(QString::fromLatin1(nome))->asString() : QString();
    };
    if (existe) {
        // 1 The mask goes, unless the type takes a date again (what was typed then stays).
        const bool data = tipo->fieldByName(QStringLiteral("tem_complemento"))->asInteger() == 1
                          && texto("tipo_complemento") == QLatin1String("D");
        defineMascara(data ? QStringLiteral("!99/99/0000;0;") : QString());
        // 2
        if (tipo->fieldByName(QStringLiteral("permissao_usuario"))->asInteger() == 0) {
            korva::dialogs().message(korva::MessageKind::Error,
                                     TextoSemPermissaoOcorrencia(texto("descricao")));
            if (korva::canFocus(DBEdit1))
                korva::setFocus(DBEdit1);
            korva::abortSilently();
        }
        // The row must be in edit before MaskEdit1 is filled below, since MaskEdit1Change ignores
        // changes outside edit and insert state.
        if (!editando())
            MainTable->edit();
        korva::Field *complemento = MainTable->fieldByName(QStringLiteral("COMPLEMENTO"));
        if (tipo->fieldByName(QStringLiteral("tem_complemento"))->asInteger() == 1) {
            // 3
            MaskEdit1->setEnabled(true);
            Pagar::pinta(MaskEdit1, Pagar::Cor::Window);
            const QString tipoComplemento = texto("tipo_complemento");
            const QString campo = texto("campo_modificacao");
            if (tipoComplemento == QLatin1String("D")) {
                // the date mask, set above
            } else if (tipoComplemento == QLatin1String("C")) {
                // With U and a title number of 4711, MaskEdit1 gets "4711" and MaskEdit1Change
                // copies it to COMPLEMENTO; without a title row the prefill is empty. The U and R
                // prefills can still be altered, unlike the locked "." of G.
                if (campo == QLatin1String("U")) {
                    MaskEdit1->setText(Titulo ? Titulo->fieldByName(QStringLiteral("NUMERO_TITULO"))->asString()
                                              : QString());
                } else if (campo == QLatin1String("R")) {
                    MaskEdit1->setText(Titulo ? Titulo->fieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->asString()
                                              : QString());
                } else if (campo == QLatin1String("G")) {
                    MaskEdit1->setText(QStringLiteral("."));
                    MaskEdit1->setEnabled(false);
                    Pagar::pinta(MaskEdit1, Pagar::Cor::BtnFace);
                }
            } else if (tipoComplemento == QLatin1String("V")) {
                complemento->setValue(QStringLiteral("."));
                MaskEdit1->setEnabled(false);
            }
        } else {
            // 4
            complemento->setValue(QStringLiteral("."));
            MaskEdit1->setEnabled(false);
            Pagar::pinta(MaskEdit1, Pagar::Cor::Menu);
        }
    }
    // With no type found the row may still be only browsed; leaving the field then must not start
    // an edit.
    if (editando())
        MainTable->fieldByName(QStringLiteral("DESCRICAO_OCORRENCIA"))->setValue(texto("descricao"));
}
