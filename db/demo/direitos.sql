-- Rights of the demo users: the buyer may insert, change and delete (so the demo can show a
-- deletion, an occurrence of a title for one); the finance user only reads purchase data.
INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete) VALUES
    ('COMPRADOR', 0, 0, 0),
    ('FINANCEIRO', 1, 1, 1);
