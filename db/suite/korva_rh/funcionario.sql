-- Employees; the buyers of cattle purchase orders among them.
CREATE TABLE korva_rh.funcionario (
    codigo_funcionario numeric NOT NULL PRIMARY KEY,
    codigo_empresa     numeric(4) NOT NULL,
    nome               varchar(100) NOT NULL,
    ativo              numeric(1) NOT NULL DEFAULT 1
);
-- Its right columns (cancelar_ordem_compra_gado, alterar_valor_negociado, ...) are rights the
-- server checks: users read the table, only the owner account maintains it.
REVOKE INSERT, UPDATE, DELETE ON korva_rh.funcionario FROM korva_usuario;
