#pragma once
// The numbers of the message set "FIRSTRUN".
enum : long {
  MSG_WIZARD_ABBRECHEN = 11,      // yes/no: leave the wizard?
  MSG_ASSISTENT_BEENDEN = 12,     // yes/no: end the assistant?
  MSG_WIZARD_NICHT_MOEGLICH = 13, // the wizard's window could not be made
  MSG_BEENDEN = 32773,            // the Finish button's text
};
