#pragma once

// Every bank page of the payment-modality window (for code that reaches all of them).
#include "U_ModalidadeBancoBrasil.h"
#include "U_ModalidadeBancoReal.h"
#include "U_ModalidadeBanrisul.h"
#include "U_ModalidadeBradescoCnab240.h"
#include "U_ModalidadeBradescoPagFor.h"
#include "U_ModalidadeCitibank.h"
#include "U_ModalidadeHSBC.h"
#include "U_ModalidadeItau.h"
#include "U_ModalidadeSafra.h"
#include "U_ModalidadeSantander.h"
#include "U_ModalidadeSicoob.h"
#include "U_ModalidadeSofisa.h"
#include "U_ModalidadeUnibanco.h"
