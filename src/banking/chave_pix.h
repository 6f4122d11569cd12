#pragma once

// PIX keys of a payment modality: the maximum length and the keystroke filter of each key type,
// and the check made when the user leaves the key. Key types are the positions of the pages'
// key-type groups: 0 "Telefone", 1 "E-mail", 2 "CPF/CNPJ", 3 "Chave Aleatória", 4 "Dados
// Bancários" (-1: none chosen). No widgets: the window applies what these return.

#include <QChar>
#include <QString>

namespace korva {

enum TipoChavePix : int {
    ChavePixNenhuma = -1,
    ChavePixTelefone = 0,
    ChavePixEMail = 1,
    ChavePixCpfCnpj = 2,
    ChavePixAleatoria = 3,
    ChavePixDadosBancarios = 4,
};

// Longest key the type accepts: 14 for a telephone ("+55" and 11 digits) and a CPF/CNPJ, 77 for
// an e-mail, 36 for anything else.
int TamanhoMaximoChavePix(int tipo);

// What one keystroke does to the key before it reaches the control. A telephone or CPF/CNPJ key
// takes only digits and backspace; a telephone key holding one digit becomes "+55" and that
// digit first (whatever the keystroke, a refused one included), so digits typed one after the
// other give "+55" and the number. A control character (Tab, Enter, Ctrl+A, Ctrl+C, Ctrl+V ...)
// inserts nothing and passes untouched.
struct TeclaChavePix
{
    QChar tecla;         // the keystroke to apply; null: dropped
    bool reescreve = false; // the text becomes `texto`, the caret at its end, before the keystroke
    QString texto;
};
TeclaChavePix FiltraTeclaChavePix(int tipo, const QString &chave, QChar tecla);

// Why a key is refused when left.
enum class ChavePixRecusa {
    Nenhuma,
    EMailSemArroba,     // an e-mail key without "@"
    CpfCnpjTamanho,     // a CPF/CNPJ key of neither 11 nor 14 characters
    Telefone,           // not "+55", an area code of two digits 1-9 and a mobile 9xxxxxxxx
    EMail,              // not a mailbox of at most 77 characters
    CpfCnpj,            // wrong CPF or CNPJ check digits
    Aleatoria,          // not 8-4-4-4-12 hexadecimal
};

struct ChecagemChavePix
{
    ChavePixRecusa recusa = ChavePixRecusa::Nenhuma;
    QString chave; // accepted: the key as it is stored; refused: the key as typed
};

// The check of a key being left. A CPF/CNPJ key loses ".", "-", "/" and blanks first (a masked
// number pasted in); then the e-mail "@" and the CPF/CNPJ length are checked, then the form of
// the type; an accepted key is stored with "a" to "z" in upper case (other characters as they
// are). A key empty after trimming is accepted as it is.
ChecagemChavePix VerificaChavePix(int tipo, const QString &chave);

// Upper case of "a" to "z" only: accented letters and every other character stay.
QString MaiusculaChavePix(const QString &chave);

} // namespace korva
