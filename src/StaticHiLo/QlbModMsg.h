#pragma once
// The message layer every deliverable compiles in: one message handle of the
// deliverable's own, its set opened and closed by name, message boxes for a
// message number or an inline text, and message texts. While the handle is
// null every call goes to the host's common store.
#include <cstdarg>

#include "MessageStore.h"

bool Qlb_ModMsgInit(const char* setName);
void Qlb_ModMsgTerm();
QLB_MSG Qlb_ModMsgHandle();
bool Qlb_ModMsgIsReady();

// Boxes; the values for the text's placeholders follow the reference.
QLB_RESP Qlb_ModMsg(long id, ...);
QLB_RESP Qlb_ModMsg(const char* text, ...);
QLB_RESP Qlb_ModMsgYesNo(long id, ...);
QLB_RESP Qlb_ModMsgYesNo(const char* text, ...);
QLB_RESP Qlb_ModMsgYesNoCancel(long id, ...);
QLB_RESP Qlb_ModMsgYesNoCancel(const char* text, ...);
QLB_RESP Qlb_ModMsgOk(long id, ...);
QLB_RESP Qlb_ModMsgOk(const char* text, ...);
QLB_RESP Qlb_ModMsgOkCancel(long id, ...);
QLB_RESP Qlb_ModMsgOkCancel(const char* text, ...);
QLB_RESP Qlb_ModMsgRetryCancel(long id, ...);
QLB_RESP Qlb_ModMsgRetryCancel(const char* text, ...);
QLB_RESP Qlb_ModMsgAbortRetryIgnore(long id, ...);
QLB_RESP Qlb_ModMsgAbortRetryIgnore(const char* text, ...);

// The same with the store's extra value first.
QLB_RESP Qlb_ModMsgEx(long extra, long id, ...);
QLB_RESP Qlb_ModMsgEx(long extra, const char* text, ...);
QLB_RESP Qlb_ModMsgExYesNo(long extra, long id, ...);
QLB_RESP Qlb_ModMsgExYesNo(long extra, const char* text, ...);
QLB_RESP Qlb_ModMsgExYesNoCancel(long extra, long id, ...);
QLB_RESP Qlb_ModMsgExYesNoCancel(long extra, const char* text, ...);
QLB_RESP Qlb_ModMsgExOk(long extra, long id, ...);
QLB_RESP Qlb_ModMsgExOk(long extra, const char* text, ...);
QLB_RESP Qlb_ModMsgExOkCancel(long extra, long id, ...);
QLB_RESP Qlb_ModMsgExOkCancel(long extra, const char* text, ...);
QLB_RESP Qlb_ModMsgExRetryCancel(long extra, long id, ...);
QLB_RESP Qlb_ModMsgExRetryCancel(long extra, const char* text, ...);
QLB_RESP Qlb_ModMsgExAbortRetryIgnore(long extra, long id, ...);
QLB_RESP Qlb_ModMsgExAbortRetryIgnore(long extra, const char* text, ...);

// The text of a message, owned by the store.
const char* Qlb_ModMsgGet(long id);
const char* Qlb_ModMsgGet(int id);
// The text copied into the buffer of size bytes; a null buffer becomes a
// zeroed heap block (400 bytes for size 0) that the caller frees with
// Qlb_Free. Null only when no block could be had.
const char* Qlb_ModMsgGetBuf(long id, char* buffer, unsigned size);
const char* Qlb_ModMsgGetBuf(int id, char* buffer, unsigned size);
// Makes sure *buffer points to a buffer (see above) and returns it.
char* Qlb_ModMsgBuffer(char** buffer, unsigned size);

// Formatted texts, owned by the store.
const char* Qlb_ModMsgSprintf(long id, ...);
const char* Qlb_ModMsgSprintf(const char* text, ...);
const char* Qlb_ModMsgVSprintf(long id, va_list args);
const char* Qlb_ModMsgVSprintf(int id, va_list args);
// Formatted into a buffer of 400 bytes; the count of bytes written.
unsigned Qlb_ModMsgSprintfBuf(long id, char* buffer, ...);
unsigned Qlb_ModMsgSprintfBuf(const char* text, char* buffer, ...);
unsigned Qlb_ModMsgVSprintfBuf(long id, char* buffer, va_list args);
unsigned Qlb_ModMsgVSprintfBuf(int id, char* buffer, va_list args);

// The title of the boxes: a text, or the text of message id (0: the default).
const char* Qlb_ModSetTitle(const char* text);
const char* Qlb_ModSetTitle(long id);
const char* Qlb_ModSetTitle(int id);
