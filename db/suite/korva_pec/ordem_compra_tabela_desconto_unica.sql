-- An order holds each company discount line once: the copy of a species with its items and the
-- copy dialog both skip a line the order already has, also when two users copy at once.
CREATE UNIQUE INDEX ordem_compra_tabela_desconto_linha
    ON korva_pec.ordem_compra_tabela_desconto (id_ordem_compra_gado, id_tabela_desconto);
