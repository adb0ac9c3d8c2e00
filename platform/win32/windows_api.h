// SPDX-License-Identifier: Apache-2.0
// The Windows API for the backend, without the macros that clash with the dialog layer's own names
// (the layer was named after this very API): COLORREF stays the layer's type, and IDOK, RGB, MessageBox
// and the like are the layer's again after this header. Every file of the backend includes this one
// instead of <windows.h>.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#define COLORREF Win32ColorRef
// <windows.h> first: the others build on it.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#undef COLORREF

// The system metrics of the icon sizes, kept before the layer's constants of the same name return.
inline constexpr int WIN32_SM_CXICON = SM_CXICON;
inline constexpr int WIN32_SM_CYICON = SM_CYICON;
inline constexpr int WIN32_SM_CXSMICON = SM_CXSMICON;
inline constexpr int WIN32_SM_CYSMICON = SM_CYSMICON;
inline constexpr int WIN32_TRANSPARENT = TRANSPARENT;

#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef OPAQUE
#undef TRANSPARENT
#undef IDOK
#undef IDCANCEL
#undef IDYES
#undef IDNO
#undef BST_UNCHECKED
#undef BST_CHECKED
#undef SM_CXICON
#undef SM_CYICON
#undef MessageBox
#undef SetWindowText
#undef GetDlgItemText
#undef SetDlgItemText
#undef DrawIcon
