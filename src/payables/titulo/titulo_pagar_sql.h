#pragma once

#include <QStringList>

// The statements of the payable-title register: the register row with its computed columns and
// optional conditions, and the update object's insert and modify.
namespace TituloPagarSql {

// The register statement ("/*PRG #4043*/"). Each optional condition lies between the markers
// "/*NAME(I)*/" and "/*NAME(F)*/" and starts switched on; the register's BeforeOpen switches
// off every one and then on those its parameters ask for.
QStringList registro();
// The optional conditions of registro(), by name.
QStringList criterios();
// Insert and modify of UpdateSQL1: dates stored without time, empty amounts as 0, an empty bank
// number as ".", the insert-only columns left alone by the modify.
QStringList insercao();
QStringList alteracao();

} // namespace TituloPagarSql
