-- Road distance of a rural property to a company's plant: p_tipo T dirt road, A paved; 0 when
-- none is recorded.
CREATE FUNCTION pkg_propriedade_rural_distanc.distancia_propriedade_rural(
    p_id_propriedade_rural numeric, p_codigo_empresa numeric, p_tipo text) RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT CASE p_tipo WHEN 'T' THEN distancia_terra
                                        WHEN 'A' THEN distancia_asfalto END
                       FROM korva_pec.propriedade_rural_distancia
                      WHERE id_propriedade_rural = p_id_propriedade_rural
                        AND codigo_empresa = p_codigo_empresa), 0)
$$;
