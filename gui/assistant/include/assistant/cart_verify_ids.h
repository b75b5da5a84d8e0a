// The resource ids of the cartridge statement pages: the two-cartridge verification page
// (template IDD_CART_VERIFY) and the one-slot pages of the colour sort and of one-cartridge
// printers (IDD_CART_VERIFY_ONE), their controls, strings and pictures. Strings and pictures
// that other windows define already (68, 6095, 6328, 8006, 6025, 6067, 6068, 6345, the
// cartridge pictures) keep those windows' names.
#pragma once

// ---- Controls; the one-slot pages use the left slot's ids --------------------------------
#define IDC_VERIFY_NEXT 6124
#define IDC_VERIFY_NEW_PICTURE 6125
#define IDC_VERIFY_NEW_NOTE 6126
#define IDC_VERIFY_CART1_PICTURE 6128
#define IDC_VERIFY_CART1_GAUGE 6129
#define IDC_VERIFY_CART1_FALLBACK 6130
#define IDC_VERIFY_CART2_MARKER 6131
#define IDC_VERIFY_CART2_PROMPT 6135
#define IDC_VERIFY_TOP_PICTURE 6137
#define IDC_VERIFY_CONTINUATION 6138
#define IDC_VERIFY_CART2_OLD_NEW 6144
#define IDC_VERIFY_CART1_OLD_NEW 6145
#define IDC_VERIFY_CART1_TYPES 6146
#define IDC_VERIFY_CART2_TYPES 6147
#define IDC_VERIFY_CART2_FALLBACK 6148
#define IDC_VERIFY_CART2_GAUGE 6151
#define IDC_VERIFY_CART2_PICTURE 6152
#define IDC_VERIFY_TITLE 6057
#define IDC_VERIFY_CART2_LABEL 6169
#define IDC_VERIFY_CART1_LABEL 6170
#define IDC_VERIFY_CART1_PROMPT 6171
#define IDC_VERIFY_CART1_MARKER 6172
#define IDC_VERIFY_PROMPT_B 6186
#define IDC_VERIFY_PROMPT_A 6187

// ---- Strings -------------------------------------------------------------------------------
#define IDS_VERIFY_NEW_NOTE 6284
#define IDS_VERIFY_HEADING 6285
#define IDS_VERIFY_CONTINUATION 6286
#define IDS_VERIFY_HEADING_TANKS 8112
// The prompts' two variants: a changed, an invalid and a missing cartridge.
#define IDS_VERIFY_CHANGED_B 6288
#define IDS_VERIFY_CHANGED_A 6289
#define IDS_VERIFY_INVALID_A 6375
#define IDS_VERIFY_INVALID_B 6376
#define IDS_VERIFY_MISSING_A 6359
#define IDS_VERIFY_MISSING_B 6360
#define IDS_VERIFY_NEW_CART 7012
#define IDS_VERIFY_OLD_NEW_LABEL 6330
#define IDS_VERIFY_OLD 6344
#define IDS_VERIFY_NEW 6345
// The one-cartridge page's notes by carrier state.
#define IDS_VERIFY_ONE_MISSING 6361
#define IDS_VERIFY_ONE_CHANGED 6362
// The refusal of a photo cartridge without a colour cartridge.
#define IDS_VERIFY_PHOTO_CAPTION 6580
#define IDS_VERIFY_PHOTO_ALONE 6581
// The left slot's cartridge names.
#define IDS_CART1_TYPE_30 6331
#define IDS_CART1_TYPE_32 6332
#define IDS_CART1_TYPE_50 6333
#define IDS_CART1_TYPE_52 6334
#define IDS_CART1_TYPE_70 6335
#define IDS_CART1_TYPE_20 6336
#define IDS_CART1_TYPE_80 6337
#define IDS_CART1_TYPE_31 8030
#define IDS_CART1_TYPE_51 8031
#define IDS_CART1_TYPE_81 8076
#define IDS_CART1_TYPE_82 8077
#define IDS_CART1_TYPE_71 8078
#define IDS_CART1_TYPE_72 8079
#define IDS_CART1_TYPE_8F 8080
#define IDS_CART1_TYPE_7F 8081
#define IDS_CART1_TYPE_3F 8082
#define IDS_CART1_TYPE_5F 8083
// The right slot's cartridge names.
#define IDS_CART2_TYPE_32 6338
#define IDS_CART2_TYPE_50 6339
#define IDS_CART2_TYPE_52 6340
#define IDS_CART2_TYPE_70 6341
#define IDS_CART2_TYPE_20 6342
#define IDS_CART2_TYPE_30 6343
#define IDS_CART2_TYPE_31 8032
#define IDS_CART2_TYPE_51 8033
#define IDS_CART2_TYPE_81 8084
#define IDS_CART2_TYPE_82 8085
#define IDS_CART2_TYPE_71 8086
#define IDS_CART2_TYPE_72 8087
#define IDS_CART2_TYPE_8F 8088
#define IDS_CART2_TYPE_7F 8089
#define IDS_CART2_TYPE_3F 8090
#define IDS_CART2_TYPE_5F 8091

// ---- Pictures ------------------------------------------------------------------------------
#define IDB_VERIFY_NEW 6263
#define IDB_VERIFY_MARKER 6277
#define IDB_VERIFY_NEXT_DISABLED 6364
#define IDB_VERIFY_PROMPT_B 6371
#define IDB_VERIFY_PROMPT_A 8023
#define IDB_VERIFY_UNKNOWN1 8054
#define IDB_VERIFY_UNKNOWN2 8053

// ---- The job-status window's resource DLL: the colour sort's refusal ----------------------
#define IDS_JSW_SORT_WRONG 41
#define IDS_JSW_SORT_INSERT 44
#define IDS_JSW_SORT_BLACK 45
#define IDS_JSW_SORT_COLOR 46
#define IDS_JSW_SORT_CAPTION 61
