#pragma once

// The data every scenario starts from: company 1 with its slaughter line, parameters, species,
// owners, properties and destinations, and for each buyer the rows a buyer of company 1 has
// (company access, employee row with every order right, approver of company 1). Orders, items
// and lots are the scenario's own (`ordem`, `lote`).

#include "controlador.h"

#include <libpq-fe.h>

#include <string>
#include <vector>

namespace korva::concorrencia::dados {

// Empties what scenarios write and loads the base data for these buyers.
void prepara(PGconn *conn, const std::vector<Comprador> &compradores);

// An order of company 1, line 10, slaughtered `dias` days from the server's today, with a
// payment term of 100 % and one item of species 1 (20 heads, 300 the arroba) when `comItem`.
std::string ordem(int id, int dias, const std::string &situacao, bool comItem = true);

// Lot `lote` of order `ordem`, slaughtered today and closed at the slaughter, with one complete
// carcass line (20 heads, 5 000 kg at 300) and the 20 weighings behind it: ready for release.
std::string loteLiberavel(int lote, int ordem);

// Advance `id` of order `ordem`: 1 500,50 paid in five days, species 1, no title yet.
std::string adiantamento(int id, int ordem);

// Lot `lote` of order `ordem` planned for `previstas` heads, not slaughtered yet, without
// weighings: ready for the weighing generator.
std::string loteSemPesagens(int lote, int ordem, int previstas);

// A finance clerk's title `id` of company 1 ("NF<id>-1", origin `origem`, supplier 500, species 1,
// 300,00 issued today and due in ten days, made by another user and stored as the title window
// stores it: charges 0 and the portfolio value the whole value) and the clerks' rights on
// titles: every clerk sees others' titles and may change their cost distribution.
std::string titulo(int id, const std::string &origem);

// Cost line `id` of title `titulo`: budget code 3102005 (expenses) on cost object 10, which every
// clerk may charge for company 1, worth `valor`.
std::string custo(int id, int titulo, const std::string &valor);

// Settlement `id` of order `ordem` (calculated, "AC") for lot `lote` (see loteLiberavel): closed,
// with its entry invoice, net value 1 000,00, in situation "C", and one payment-form line `id`
// (30 days, 50 % = 500,00, account 3002), with billing from the order on, so the lots tab offers
// the settlement.
std::string acerto(int id, int ordem, int lote);

} // namespace korva::concorrencia::dados
