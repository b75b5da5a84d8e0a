// The resource ids of the setup back-end's install windows: the install page of one companion
// application and the progress dialog of a run, their texts, pictures and working clip.
#pragma once

#define IDD_BACKEND_INSTALL_APP 6481
#define IDD_BACKEND_PROGRESS 6483
#define IDC_BACKEND_PROGRESS_BANNER 6222
#define IDC_BACKEND_PROGRESS_TITLE 6223
#define IDC_BACKEND_PROGRESS_PROGRAM 6224
#define IDC_BACKEND_PROGRESS_CLIP 6225
#define IDC_BACKEND_BAR_OVERALL 6267
#define IDC_BACKEND_BAR_PROGRAM 6268

// What the install page shows for applications 1 to 5.
#define IDS_BACKEND_INSTALLING_APP1 8093
#define IDS_BACKEND_INSTALLING_APP2 8094
#define IDS_BACKEND_INSTALLING_APP3 8095
#define IDS_BACKEND_INSTALLING_APP4 8096
#define IDS_BACKEND_INSTALLING_APP5 8104
// What the progress dialog shows for applications 1 to 5.
#define IDS_BACKEND_PROGRESS_APP1 8140
#define IDS_BACKEND_PROGRESS_APP2 8141
#define IDS_BACKEND_PROGRESS_APP3 8142
#define IDS_BACKEND_PROGRESS_APP4 8143
#define IDS_BACKEND_PROGRESS_APP5 8144

// The working clip (resource DLL) and the pictures (bitmap DLL): the side picture and the
// bars' picture.
#define IDR_BACKEND_WORKING_CLIP 6512
#define IDB_BACKEND_PROGRESS_SIDE 8046
#define IDB_BACKEND_PROGRESS_BAR 8136
