-- Payable titles, their cost lines and occurrences, the advances of an order and the payment-form
-- lines of a settlement carry money: an application role writes them only for the companies it
-- may use (korva.usuario_empresa), as the windows check. The title carries its company; the
-- other rows reach it through their parent row, which one trigger routine reads by its
-- arguments: the row's column holding the parent key, the parent table, its key column and its
-- company column. Routines (owner account) and the superuser pass.

CREATE FUNCTION korva.exige_permissao_empresa_pai() RETURNS trigger
    LANGUAGE plpgsql
AS $$
DECLARE
    v_coluna   text := TG_ARGV[0];
    v_pai      text := TG_ARGV[1];
    v_chave    text := TG_ARGV[2];
    v_empresa_coluna text := TG_ARGV[3];
    v_linha    jsonb;
    v_empresa  numeric;
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH v_linha IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[to_jsonb(NEW)]
                                        WHEN 'DELETE' THEN ARRAY[to_jsonb(OLD)]
                                        ELSE ARRAY[to_jsonb(OLD), to_jsonb(NEW)] END
    LOOP
        IF v_linha ->> v_coluna IS NULL THEN
            CONTINUE;
        END IF;
        EXECUTE format('SELECT CAST(%I AS numeric) FROM %s WHERE %I = $1',
                       v_empresa_coluna, v_pai, v_chave)
           INTO v_empresa
          USING CAST(v_linha ->> v_coluna AS numeric);
        IF v_empresa IS NOT NULL AND korva.permissao_empresa(v_empresa) = 0 THEN
            RAISE EXCEPTION 'Usuário sem permissão para a empresa %!', v_empresa
                USING ERRCODE = '42501';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

CREATE TRIGGER titulo_pagar_permissao_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva.exige_permissao_empresa('codigo_empresa');

CREATE TRIGGER custo_titulo_pagar_permissao_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.custo_titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva.exige_permissao_empresa_pai(
        'sequencial_titulo_pagar', 'korva_fin.titulo_pagar', 'sequencial_titulo_pagar', 'codigo_empresa');

CREATE TRIGGER historico_ocorrencia_permissao_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva.exige_permissao_empresa_pai(
        'sequencial_titulo_pagar', 'korva_fin.titulo_pagar', 'sequencial_titulo_pagar', 'codigo_empresa');

CREATE TRIGGER adiantamento_compra_gado_permissao_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pec.adiantamento_compra_gado
    FOR EACH ROW EXECUTE FUNCTION korva.exige_permissao_empresa_pai(
        'id_ordem_compra_gado', 'korva_pec.ordem_compra_gado', 'id_ordem_compra_gado', 'codigo_empresa');

CREATE TRIGGER acerto_forma_pagamento_permissao_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pec.acerto_forma_pagamento
    FOR EACH ROW EXECUTE FUNCTION korva.exige_permissao_empresa_pai(
        'id_acerto', 'korva_pec.acerto', 'id_acerto', 'codigo_empresa');
