-- The configuration row of the demo installation.
INSERT INTO korva.config_korva (id) VALUES (1);
