// The resource ids of the setup back-end's fax and CD dialogs: the fax error, the fax CD
// request and the CD request, their controls and strings.
#pragma once

#define IDD_BACKEND_FAX_ERROR 7124
#define IDD_BACKEND_FAX_CD 6422
#define IDD_BACKEND_CD 6516
#define IDC_BACKEND_FAX_ERROR_TEXT 7125
#define IDC_BACKEND_FAX_CD_TEXT 6239
#define IDC_BACKEND_CD_TEXT 6266
#define IDC_BACKEND_CD_OK 6036

// The fax error's titles and messages: the fax component's install (type 2) and the fax
// program's (any other type).
#define IDS_BACKEND_FAX_ERROR_TITLE2 7124
#define IDS_BACKEND_FAX_ERROR_TITLE 7125
#define IDS_BACKEND_FAX_ERROR_TEXT2 7126
#define IDS_BACKEND_FAX_ERROR_TEXT 7127
