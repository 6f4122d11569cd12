-- Passwords of the demo users (see README.md). Only for the private local cluster.
ALTER ROLE comprador PASSWORD 'comprador-demo';
ALTER ROLE financeiro PASSWORD 'financeiro-demo';
