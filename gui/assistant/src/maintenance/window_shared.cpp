// What the assistant window shares with its wizards' pages: the printer's title and the
// pictures of the cartridge ids.
#include "assistant/qwa_services.h"

CString g_strPrinterTitle;

UINT GetCartridgeBitmapID(UINT cartridge_id) {
  switch (cartridge_id) {
    case 0x10:
      return 6377;
    case 0x30:
      return 6276;
    case 0x31:
      return 8028;
    case 0x32:
      return 6407;
    case 0x3F:
      return 8049;
    case 0x50:
      return 6374;
    case 0x51:
      return 8029;
    case 0x52:
      return 6409;
    case 0x5F:
      return 8050;
    case 0x70:
      return 6408;
    case 0x71:
      return 6412;
    case 0x72:
      return 6413;
    case 0x7F:
      return 8051;
    case 0x80:
    case 0x81:
    case 0x82:
      return 300;
    case 0x8F:
      return 8052;
    default:
      return 6375;
  }
}
