#pragma once

// Everything the harness does inside the order detail window, in one place: the scripts call
// these and never reach the window's members themselves, so a change to how the window is built
// (its pages, its data sets) is made here only.

#include <QString>

class QWidget;

class TF_OrdemCompraDetalhe;

namespace korva::concorrencia {

class SessaoCliente;

namespace detalhe {

// A click the user can make: a disabled or hidden button would do nothing, which no script
// means (the action fails).
void clica(QWidget *botao);

// Leaves the window without saving its header (No to the close's save question).
void saiSemGravar(SessaoCliente &s, TF_OrdemCompraDetalhe &w);
// "&Grava": the order's header saved through the register's save rules.
void grava(TF_OrdemCompraDetalhe &w);

// A new item typed into the item editor and saved ("Incluir" on the items tab).
void novoItem(SessaoCliente &s, TF_OrdemCompraDetalhe &w, int especie, int cabecas,
              const QString &peso, const QString &valor);

// The toolbar's state buttons: close (or undo it), cancel (or undo it), approve (or undo it,
// with the re-login of the approver) and "&Modificar".
void fecha(TF_OrdemCompraDetalhe &w);
void cancela(SessaoCliente &s, TF_OrdemCompraDetalhe &w);
void aprova(SessaoCliente &s, TF_OrdemCompraDetalhe &w);
void modifica(SessaoCliente &s, TF_OrdemCompraDetalhe &w);

// The lots tab with lot `lote` current, as a click in the lot grid leaves it.
void abreLote(TF_OrdemCompraDetalhe &w, int lote);
// The release-for-invoicing toggle of the current lot (release, or undo a release).
void alternaLiberacao(TF_OrdemCompraDetalhe &w);

// The price lines of the current lot unlocked for editing by the buyer's re-login.
void desbloqueiaPrecos(SessaoCliente &s, TF_OrdemCompraDetalhe &w);
// Price line `linha` of the current lot put in edit with the paid heads changed (not saved).
void alteraCabecasPagas(TF_OrdemCompraDetalhe &w, int linha, int cabecas);
// The price line being edited saved, as leaving the grid row does.
void gravaLinhaPreco(TF_OrdemCompraDetalhe &w);

// The carcass-weighing generator of the current lot: `cabecas` heads of a species at a mean
// weight, generated (replacing what the lot has, when asked) and the window closed.
void geraPesagens(SessaoCliente &s, TF_OrdemCompraDetalhe &w, int cabecas, int especie,
                  double media);

// The header of a new order typed as a user does (owner, property, destination, currency,
// carrier, assessor).
void preencheNovaOrdem(TF_OrdemCompraDetalhe &w);

} // namespace detalhe
} // namespace korva::concorrencia
