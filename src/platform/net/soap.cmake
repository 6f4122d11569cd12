# The SOAP engine: registries, generic data contracts, writer/reader and the call over HttpClient.
add_library(korva_platform_soap STATIC
    soap_descriptors.h soap_namespaces.h
    soap_value.cpp soap_value.h
    soap_registry.cpp soap_registry.h
    soap_codec.cpp soap_codec.h soap_codec_detail.h
    soap_rpc.cpp soap_rpc.h
    soap_client.cpp soap_client.h
)
target_include_directories(korva_platform_soap PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(korva_platform_soap PUBLIC Qt6::Core korva_platform_net)
set_target_properties(korva_platform_soap PROPERTIES AUTOMOC OFF AUTOUIC OFF)
