-- Partner services of the demo. The webhook API has no URL yet, so approvals publish nothing
-- until one is configured.
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, dominio)
VALUES
    (nextval('korva_mat.sq_integracao_api'), 'TolvaranWebhooks', NULL, NULL, NULL);
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,
                                          frequencia, resolve_automatico)
SELECT nextval('korva_mat.sq_integracao_recurso'), id_integracao_api, 'OrdemCompraAnimais', 0, 0
  FROM korva_mat.integracao_api WHERE nome = 'TolvaranWebhooks';
