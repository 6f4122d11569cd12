/*
 * Sets up the form's design first, because the control pointers are used right after, then binds
 * the controls to DS_Conta; DBLookupComboBox1 also takes its list from DS_Linha.
 */
#include "tf_dados.h"

TF_Dados::TF_Dados(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_Dados &>(*this));
    for (auto *edit : {DBEdit1, DBEdit2, DBEditValor, DBEditCnpj})
        edit->setDataSource(&DS_Conta);
    DBMemo1->setDataSource(&DS_Conta);
    DBComboBox1->setDataSource(&DS_Conta);
    DBCheckBox1->setDataSource(&DS_Conta);
    DBRadioGroup1->setDataSource(&DS_Conta);
    DBLookupComboBox1->setDataSource(&DS_Conta);
    DBLookupComboBox1->setListSource(&DS_Linha);
    DBDateEdit1->setDataSource(&DS_Conta);
    DBText1->setDataSource(&DS_Conta);
    DBGrid1->setDataSource(&DS_Conta);
}
