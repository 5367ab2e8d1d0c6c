// Numbers of the program's resources, shared by kraviology.rc and the code that loads them.
#pragma once

#define IDI_KRAVIOLOGY 1  // the first icon group: the one Explorer shows

#define IDD_MESSAGE 100   // ShowMessage: a text and OK
#define IDD_ASK_TEXT 101  // AskText: a prompt, one edit line, OK and Cancel

#define IDC_MESSAGE_TEXT 1000
#define IDC_PROMPT 1001
#define IDC_ANSWER 1002
