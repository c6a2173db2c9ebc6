#pragma once
// The host's message store: message sets opened by upper-case module name,
// and the common store that every set falls back on. Texts are read from the
// UTF-8 message files of the program folder (docs/messages.md). A box goes
// to the desktop, which records it in the transcript.
//
// A message reference is a message number (1 to 0xFFFF) or, above 0xFFFF,
// the address of an inline text: a printf format, optionally headed by a
// style mark ("?", "!", "#", "i") and then a button code ("yn", "ync", "okc").
// The values for the placeholders come as an argument list that knows each
// value's kind; a text that does not fit them is shown as it stands and
// reported once as an internal error naming the set and number (TextFormat.h).
#include <cstdint>
#include <string>

#include "MessageArgs.h"

struct QlbMsgSet;
using QLB_MSG = QlbMsgSet*;  // an opened set; null is the common store
using QLB_RESP = int;        // 1 yes or OK, 7 no, 2 cancel; 3, 4, 5 abort, retry, ignore

// Box kinds: -1 as the message defines, 0 OK, 1 OK and cancel, 2 abort,
// retry and ignore, 3 yes, no and cancel, 4 yes and no, 5 retry and cancel.
enum : int { QLB_MSG_DEFINED = -1, QLB_MSG_OK = 0, QLB_MSG_OKCANCEL = 1, QLB_MSG_ABORTRETRYIGNORE = 2,
             QLB_MSG_YESNOCANCEL = 3, QLB_MSG_YESNO = 4, QLB_MSG_RETRYCANCEL = 5 };
enum : int { QLB_RESP_YES = 1, QLB_RESP_OK = 1, QLB_RESP_CANCEL = 2, QLB_RESP_NO = 7 };

// A text buffer passed with size 0 holds this many bytes.
constexpr unsigned QLB_MSG_BUFSIZE = 400;

// The set of that name; null when it has no message file.
QLB_MSG Qlb_AppMsgInit(const char* setName);
// Closes the set and clears the handle.
void Qlb_AppMsgTerm(QLB_MSG* handle);

// Shows the box of the reference and returns the answer. A number missing
// from the set is taken from the common store; one missing there too gives a
// box that names it. The extra value is reserved (callers pass 0).
QLB_RESP Qlb__Msg(QLB_MSG handle, intptr_t reference, const kiv::MessageArgs& args, long extra, int kind);

// The text of the reference, without style mark and button code; "" for a
// missing number. A null buffer gives the store's own text, which stays valid
// while the process runs; otherwise the text is copied into the buffer.
const char* Qlb__MsgGet(QLB_MSG handle, intptr_t reference, char* buffer, unsigned size);
const char* Qlb_MsgHGet(QLB_MSG handle, intptr_t reference, char* buffer, unsigned size);

// The formatted text. Null buffer: the store's, valid for the next seven
// formats; otherwise the buffer holds QLB_MSG_BUFSIZE bytes.
const char* Qlb__MsgSprintf(QLB_MSG handle, intptr_t reference, char* buffer, const kiv::MessageArgs& args);
// The same into a buffer of QLB_MSG_BUFSIZE bytes; returns the bytes written
// before the terminator.
unsigned Qlb_MsgH_vsprintf(QLB_MSG handle, intptr_t reference, char* buffer, const kiv::MessageArgs& args);

// The title of the boxes; null returns to the default, the product name.
// Returns the title now in force.
const char* Qlb_MsgSetTitle(const char* title);

// The application's own texts: the common store's text of the number.
const char* Qlb_AppMsgLoad(long number, char* buffer = nullptr, unsigned size = 0);

namespace kiv {

// Where the message files are: the program folder's data/messages/ unless a
// test points the store elsewhere (empty: back to the program folder). Sets
// opened before stay valid.
void setMessageFolder(const std::string& folder);
std::string messageFolder();

}  // namespace kiv
