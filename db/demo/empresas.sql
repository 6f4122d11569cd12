-- Companies of the demo installation: two slaughterhouses of one group and the group's
-- holding. The first one carries a logo (a small PNG).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc,
                               inscricao_estadual, cidade, uf, logotipo)
VALUES
    (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul Carnes', '12.345.678/0001-95',
     '283.117.604.112', 'Araguaína', 'TO', decode('89504e470d0a1a0a0000000d4948445200000030000000180802000000339fe98b000000354944415478da63a810911b548861d441a30e1a75d08873d0890536830a8d3a68d441a30e1a790e1a2da9471d34eaa051070d30020023d0743da10d21070000000049454e44ae426082', 'hex')),
    (2, 'Frigorífico Serra Azul Ltda - Filial Rondonópolis', 'Serra Azul Rondonópolis',
     '12.345.678/0002-76', '13.662.018-4', 'Rondonópolis', 'MT', NULL),
    (7, 'Serra Azul Participações S.A.', 'Serra Azul Holding', '45.987.321/0001-60',
     NULL, 'Goiânia', 'GO', NULL);
