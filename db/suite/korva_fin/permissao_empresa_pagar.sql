-- Payable titles, their cost lines and occurrences, the advances of an order and the payment-form
-- lines of a settlement carry money: an application role writes them only for the companies it
-- may use (korva.usuario_empresa), as the windows check. The title carries its company; the
-- other rows reach it through their parent row (korva.exige_permissao_empresa_pai). Routines
-- (owner account) and the superuser pass.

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
