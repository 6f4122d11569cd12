-- Rights of the demo users: the buyer may insert and change but not delete; the finance user
-- only reads purchase data.
INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete) VALUES
    ('COMPRADOR', 0, 0, 1),
    ('FINANCEIRO', 1, 1, 1);
