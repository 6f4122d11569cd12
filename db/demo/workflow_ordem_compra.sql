-- Orders to try the workflow on: the buyer may also cancel closed and approved orders; of the
-- first company's pending orders from today on, one has its payment terms at 99.99 % (its close
-- is refused), one an item priced above the table's margin (its close asks for the reason),
-- the others keep their terms at 100 %.
UPDATE korva_rh.funcionario SET cancelar_ordem_compra_gado = 1 WHERE codigo_funcionario = 501;

WITH pendentes AS (
    SELECT id_ordem_compra_gado, row_number() OVER (ORDER BY data_abate, id_ordem_compra_gado) n
      FROM korva_pec.ordem_compra_gado
     WHERE codigo_empresa = 1 AND situacao = 'PE'
       AND data_abate >= date_trunc('day', LOCALTIMESTAMP(0)))
UPDATE korva_pec.forma_pagamento_ordem_compra f
   SET porcentagem = 49.99
  FROM pendentes p
 WHERE p.n = 2 AND f.id_ordem_compra_gado = p.id_ordem_compra_gado
   AND f.codigo_forma_pagamento = 2;

WITH pendentes AS (
    SELECT id_ordem_compra_gado, row_number() OVER (ORDER BY data_abate, id_ordem_compra_gado) n
      FROM korva_pec.ordem_compra_gado
     WHERE codigo_empresa = 1 AND situacao = 'PE'
       AND data_abate >= date_trunc('day', LOCALTIMESTAMP(0)))
UPDATE korva_pec.item_ordem_compra_gado i
   SET valor_arroba = i.valor_arroba + 40, situacao = 'AM'
  FROM pendentes p
 WHERE p.n = 3 AND i.id_ordem_compra_gado = p.id_ordem_compra_gado;
