-- The per-species commission covers every species of the demo, also those the later demos add
-- (VACA GORDA, BEZERRO, TOURO): an item of any of them can be added to an order of the
-- assessor paid per species. Cows 0,75 %, the others 1 %. Loaded after every demo that adds
-- species.
INSERT INTO korva_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao)
SELECT 1, e.id_especie_gado, CASE WHEN e.sexo = 'F' THEN 0.75 ELSE 1.00 END
  FROM korva_pec.especie_gado e
 WHERE NOT EXISTS (SELECT 1 FROM korva_pec.tipo_comissao_especie t
                    WHERE t.id_tipo_comissao = 1 AND t.id_especie_gado = e.id_especie_gado);
