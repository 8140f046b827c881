/*
 * Defines the dialog template id that CVelkPageHost is built and created with.
 */
#pragma once
#define IDD_VPH_HOST 9720
