#pragma once
// The name of the company's data source as the evaluations print it: Name
// of the section [Datenbank] of the application's settings, else the name
// of the company folder. The text lives in the runtime until the next call.
const char* Qlb_AppDSN();
