#pragma once

// Adds the framework's Spanish and English catalog ("korva_framework") to the application's
// translation dispatcher, once. Every framework window calls it before laying out its design,
// so whichever window opens first already shows its texts in the active language.
void RegistraCatalogoFramework();
