#pragma once

#include "db_check_box.h"
#include "db_date_edit.h"
#include "db_radio_group.h"

namespace korva {

// The same data-aware controls under the class names of the component pack's editors, which
// windows and the window utilities tell apart from the plain ones by name.

class CxDBRadioGroup : public DBRadioGroup
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TcxDBRadioGroup")

public:
    using DBRadioGroup::DBRadioGroup;
};

class CxDBCheckBox : public DBCheckBox
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TcxDBCheckBox")

public:
    using DBCheckBox::DBCheckBox;
};

class CxDBDateEdit : public DBDateEdit
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TcxDBDateEdit")

public:
    using DBDateEdit::DBDateEdit;
};

} // namespace korva
