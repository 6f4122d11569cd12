-- What the advances of an order read and write besides their own table: the kind of advance a
-- registered account was typed for, the company's address for the receipt, and the right
-- check that guards the payee bank data of suppliers and registered accounts.

-- An account registered from an advance keeps the advance's kind ("ICMS COMPRA", "FRETE", ...),
-- so the next advance of that kind proposes it.
ALTER TABLE korva_fin.conta_corrente_entidade ALTER COLUMN tipo TYPE varchar(60);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_conta
    ON korva_fin.conta_corrente_entidade (id_entidade, codigo_banco, agencia, conta);

-- The company's address and phone, printed on receipts.
ALTER TABLE korva_fis.empresa
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero   varchar(10),
    ADD COLUMN IF NOT EXISTS cep      varchar(9),
    ADD COLUMN IF NOT EXISTS fone     varchar(20),
    ADD COLUMN IF NOT EXISTS id_pais  numeric;

-- ---- payee bank data: only a user with the update right changes it

-- A supplier's bank columns and a registered account's person type are payee data a payment is
-- sent to: the logged-in user must hold the update right (pkg_korva.get_no_update), whatever
-- the window allows. A write that leaves the values as they were passes.
CREATE FUNCTION korva_mat.fornecedor_banco_protegido() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF (NEW.codigo_banco, NEW.codigo_agencia, NEW.digito_agencia, NEW.conta_corrente_fornecedor,
        NEW.digito_conta_corrente, NEW.tipo_conta)
       IS DISTINCT FROM
       (OLD.codigo_banco, OLD.codigo_agencia, OLD.digito_agencia, OLD.conta_corrente_fornecedor,
        OLD.digito_conta_corrente, OLD.tipo_conta)
       AND coalesce(pkg_korva.get_no_update(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar os dados bancários do fornecedor %!',
                        OLD.codigo_fornecedor
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER fornecedor_banco_protegido
    BEFORE UPDATE OF codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
                     digito_conta_corrente, tipo_conta
    ON korva_mat.fornecedor
    FOR EACH ROW EXECUTE FUNCTION korva_mat.fornecedor_banco_protegido();

CREATE FUNCTION korva_fin.conta_corrente_tipo_pessoa_protegido() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF NEW.tipo_pessoa_favorecido IS DISTINCT FROM OLD.tipo_pessoa_favorecido
       AND coalesce(pkg_korva.get_no_update(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar o tipo de pessoa da conta corrente %!',
                        OLD.id_conta_corrente_entidade
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER conta_corrente_tipo_pessoa_protegido
    BEFORE UPDATE OF tipo_pessoa_favorecido ON korva_fin.conta_corrente_entidade
    FOR EACH ROW EXECUTE FUNCTION korva_fin.conta_corrente_tipo_pessoa_protegido();
