-- Every item carries the tax-table value of its species in its property's state, as the item
-- save and a change of property write it: the value per head of PAUTA_COMPRA_GADO, never a
-- price per arroba. Loaded last, after every demo that adds items.
UPDATE korva_pec.item_ordem_compra_gado i
   SET valor_pauta = p.valor
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  JOIN korva_fin.cep cp ON cp.cep = pr.cep
  JOIN korva_fin.cidade ci ON ci.codigo_cidade = cp.codigo_cidade
  JOIN korva_pec.pauta_compra_gado p ON p.uf = ci.uf
 WHERE o.id_ordem_compra_gado = i.id_ordem_compra_gado
   AND p.id_especie_gado = i.id_especie_gado;
