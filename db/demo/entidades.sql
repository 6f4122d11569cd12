-- Entities of the demo: ranchers (owners), cattle assessors and a carrier.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj,
                                rg_inscricao, habilitado_ue, ativa)
VALUES
    (nextval('korva_ven.sq_entidade'), 1001, 'Joaquim Ferreira Bastos', 'F', '482.193.776-07', '29.114.305-2', 1, 1),
    (nextval('korva_ven.sq_entidade'), 1002, 'Agropecuária Rio Formoso Ltda', 'J', '08.441.927/0001-79', '29.402.118-0', 1, 1),
    (nextval('korva_ven.sq_entidade'), 1003, 'Maria Aparecida Nogueira Lemos', 'F', '731.904.228-26', '18.220.917-3', 0, 1),
    (nextval('korva_ven.sq_entidade'), 1004, 'Fazenda Três Marias Agropastoril S.A.', 'J', '21.670.385/0001-74', '13.559.021-7', 1, 1),
    (nextval('korva_ven.sq_entidade'), 1005, 'Sebastião Rodrigues Cunha', 'F', '205.617.349-25', '45.017.662-1', 0, 0),
    (nextval('korva_ven.sq_entidade'), 2001, 'Carlos Eduardo Prado (Assessor)', 'F', '612.480.135-30', NULL, 0, 1),
    (nextval('korva_ven.sq_entidade'), 2002, 'Renata Albuquerque Pires (Assessora)', 'F', '390.726.514-99', NULL, 0, 1),
    (nextval('korva_ven.sq_entidade'), 3001, 'Transportes Boiadeiro Norte Ltda', 'J', '17.305.882/0001-04', '29.677.004-9', 0, 1);
