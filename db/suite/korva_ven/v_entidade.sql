-- The entity list the lookups of the purchase windows read.
CREATE VIEW korva_ven.v_entidade AS
    SELECT id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, ativa
      FROM korva_ven.entidade;
