#include "QlbModMsg.h"

#include "Qlb_Malloc.h"

namespace {

// The deliverable's own handle: each deliverable compiles this file in with
// hidden symbols, so opening a set here leaves every other one as it is.
QLB_MSG moduleHandle = nullptr;

intptr_t ref(long id) { return static_cast<intptr_t>(id); }
intptr_t ref(const char* text) { return reinterpret_cast<intptr_t>(text); }

QLB_RESP box(intptr_t reference, long extra, int kind, va_list args) {
  return Qlb__Msg(moduleHandle, reference, args, extra, kind);
}

}  // namespace

bool Qlb_ModMsgInit(const char* setName) {
  moduleHandle = Qlb_AppMsgInit(setName);
  return moduleHandle != nullptr;
}

void Qlb_ModMsgTerm() { Qlb_AppMsgTerm(&moduleHandle); }

QLB_MSG Qlb_ModMsgHandle() { return moduleHandle; }

bool Qlb_ModMsgIsReady() { return true; }

// Each kind has a number and a text form, plain and with the extra value.
#define QLB_MODMSG_FAMILY(suffix, kind)                                      \
  QLB_RESP Qlb_ModMsg##suffix(long id, ...) {                                \
    va_list args;                                                            \
    va_start(args, id);                                                      \
    QLB_RESP answer = box(ref(id), 0, kind, args);                           \
    va_end(args);                                                            \
    return answer;                                                           \
  }                                                                          \
  QLB_RESP Qlb_ModMsg##suffix(const char* text, ...) {                       \
    va_list args;                                                            \
    va_start(args, text);                                                    \
    QLB_RESP answer = box(ref(text), 0, kind, args);                         \
    va_end(args);                                                            \
    return answer;                                                           \
  }                                                                          \
  QLB_RESP Qlb_ModMsgEx##suffix(long extra, long id, ...) {                  \
    va_list args;                                                            \
    va_start(args, id);                                                      \
    QLB_RESP answer = box(ref(id), extra, kind, args);                       \
    va_end(args);                                                            \
    return answer;                                                           \
  }                                                                          \
  QLB_RESP Qlb_ModMsgEx##suffix(long extra, const char* text, ...) {         \
    va_list args;                                                            \
    va_start(args, text);                                                    \
    QLB_RESP answer = box(ref(text), extra, kind, args);                     \
    va_end(args);                                                            \
    return answer;                                                           \
  }

QLB_MODMSG_FAMILY(, QLB_MSG_DEFINED)
QLB_MODMSG_FAMILY(YesNo, QLB_MSG_YESNO)
QLB_MODMSG_FAMILY(YesNoCancel, QLB_MSG_YESNOCANCEL)
QLB_MODMSG_FAMILY(Ok, QLB_MSG_OK)
QLB_MODMSG_FAMILY(OkCancel, QLB_MSG_OKCANCEL)
QLB_MODMSG_FAMILY(RetryCancel, QLB_MSG_RETRYCANCEL)
QLB_MODMSG_FAMILY(AbortRetryIgnore, QLB_MSG_ABORTRETRYIGNORE)

#undef QLB_MODMSG_FAMILY

const char* Qlb_ModMsgGet(long id) { return Qlb__MsgGet(moduleHandle, ref(id), nullptr, 0); }
const char* Qlb_ModMsgGet(int id) { return Qlb_ModMsgGet(static_cast<long>(id)); }

char* Qlb_ModMsgBuffer(char** buffer, unsigned size) {
  if (!buffer) return nullptr;
  if (!*buffer) *buffer = static_cast<char*>(Qlb_Calloc(size ? size : QLB_MSG_BUFSIZE));
  return *buffer;
}

const char* Qlb_ModMsgGetBuf(long id, char* buffer, unsigned size) {
  if (!Qlb_ModMsgBuffer(&buffer, size)) return nullptr;
  // Size 0 goes on as it came: the store takes it as the 400 bytes allocated here.
  return Qlb_MsgHGet(moduleHandle, ref(id), buffer, size);
}
const char* Qlb_ModMsgGetBuf(int id, char* buffer, unsigned size) {
  return Qlb_ModMsgGetBuf(static_cast<long>(id), buffer, size);
}

const char* Qlb_ModMsgSprintf(long id, ...) {
  va_list args;
  va_start(args, id);
  const char* text = Qlb__MsgSprintf(moduleHandle, ref(id), nullptr, args);
  va_end(args);
  return text;
}
const char* Qlb_ModMsgSprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const char* text = Qlb__MsgSprintf(moduleHandle, ref(format), nullptr, args);
  va_end(args);
  return text;
}
const char* Qlb_ModMsgVSprintf(long id, va_list args) { return Qlb__MsgSprintf(moduleHandle, ref(id), nullptr, args); }
const char* Qlb_ModMsgVSprintf(int id, va_list args) { return Qlb_ModMsgVSprintf(static_cast<long>(id), args); }

unsigned Qlb_ModMsgSprintfBuf(long id, char* buffer, ...) {
  va_list args;
  va_start(args, buffer);
  unsigned count = Qlb_MsgH_vsprintf(moduleHandle, ref(id), buffer, args);
  va_end(args);
  return count;
}
unsigned Qlb_ModMsgSprintfBuf(const char* format, char* buffer, ...) {
  va_list args;
  va_start(args, buffer);
  unsigned count = Qlb_MsgH_vsprintf(moduleHandle, ref(format), buffer, args);
  va_end(args);
  return count;
}
unsigned Qlb_ModMsgVSprintfBuf(long id, char* buffer, va_list args) {
  return Qlb_MsgH_vsprintf(moduleHandle, ref(id), buffer, args);
}
unsigned Qlb_ModMsgVSprintfBuf(int id, char* buffer, va_list args) {
  return Qlb_ModMsgVSprintfBuf(static_cast<long>(id), buffer, args);
}

const char* Qlb_ModSetTitle(const char* text) { return Qlb_MsgSetTitle(text); }
const char* Qlb_ModSetTitle(long id) { return Qlb_MsgSetTitle(id ? Qlb_ModMsgGet(id) : nullptr); }
const char* Qlb_ModSetTitle(int id) { return Qlb_ModSetTitle(static_cast<long>(id)); }
