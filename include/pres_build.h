/* Turns a user's contacts, TV channels or personal words into the resource with which a
 * language-understanding engine recognises what that user may say.
 *
 *   pres_build_init(NULL);
 *   void* instance = pres_build_createinst();
 *   pres_build(instance, "contacts", NULL, &input, &outputs, &count);   as often as needed
 *   pres_build_destroyinst(instance);
 *   pres_build_fini();
 *
 * Memory. What the host passes in is read only during the call. What the library hands out stays
 * the library's: the host never frees it.
 *
 * Threads. The library starts none, and any thread may call any function. Builds run side by side,
 * best with one instance for each thread. The host destroys an instance only when no build is
 * running on it, and calls pres_build_fini only when no build, pres_build_createinst or
 * pres_build_destroyinst is running.
 */
#ifndef PRES_BUILD_H
#define PRES_BUILD_H

#include <stddef.h> /* NULL, which the calls below take for their defaults */
#include <stdint.h>

#if defined(__GNUC__)
#define PRES_BUILD_API __attribute__((visibility("default")))
#else
#define PRES_BUILD_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What the functions return. */
enum pres_status {
  PRES_OK = 0,
  PRES_ERR_EXCEPTION = -2,              /* Most often a lack of memory; the log has the reason. */
  PRES_ERR_NO_SPEECH_PACK = 10002,      /* The file named by [ttsws] resource does not exist,
                                           or no configuration names one. */
  PRES_ERR_INVALID_HANDLE = 10008,      /* Not an instance that is alive. */
  PRES_ERR_INPUT_TOO_LARGE = 10009,     /* More than PRES_MAX_INPUT_SIZE bytes. */
  PRES_ERR_NOT_INITIALISED = 10011,     /* Before pres_build_init, or after pres_build_fini. */
  PRES_ERR_INIT_FAILED = 10023,         /* A file that the configuration names cannot be used,
                                           such as a speech pack that is cut short. */
  PRES_ERR_NULL_ARGUMENT = 10027,       /* A pointer that is needed is null, also the data of
                                           an input whose size is above 0. */
  PRES_ERR_ALREADY_INITIALISED = 10031, /* pres_build_init has succeeded before. */
  PRES_ERR_INITIALISING = 10042,        /* pres_build_init is running, or was cut short. */
  PRES_ERR_INIT_IN_PROGRESS = 10043,    /* Another thread is inside pres_build_init. */
  PRES_ERR_FINALISING = 10044,          /* The library is shutting down. */
  PRES_ERR_BUILD_FAILED = 10045,        /* An unknown type, or no usable entry, for example. */
  PRES_ERR_TYPE_NOT_SUPPORTED = 80050 /* The type is not one of the names in [suport_type] type. */
};

enum pres_limit {
  PRES_MAX_INPUT_SIZE = 32 * 1024 * 1024, /* Bytes of one input. */
  PRES_MAX_TYPE_NAME = 63,                /* Bytes of a type name. */
  PRES_MAX_INSTANCES = 128                /* Instances alive at one time. */
};

/* The values of pres_outfile.kind. */
enum pres_output_kind {
  PRES_OUTPUT_TEXT = 1, /* GBK, one line "name;variant;variant" a contact; no zero byte ends it. */
  PRES_OUTPUT_IMAGE = 2 /* A resource image, to be handed to the engine as it is. */
};

/* The input of a build: GBK text, one entry a line, ended by LF, CR or both. A line is passed over
 * when it begins with '#', holds more than 128 bytes, or is not valid GBK: each byte above 0x7F
 * must be one of 0x81 to 0xFE followed by one of 0x40 to 0x7E or 0x80 to 0xFE, which leaves out the
 * four-byte forms of GB 18030. A line that holds a zero byte is passed over as one that is not GBK,
 * and the lines after it are read; zero bytes at the very end, such as a C string's terminator
 * counted in the size, are not a line. The log counts such lines once a build. Text in UTF-8 is not
 * converted: the log says that it reads as UTF-8, and the build goes on as if it were GBK.
 *
 * An input without an entry fails with PRES_ERR_BUILD_FAILED in every type, contacts_lm too: an
 * empty one, one of blank lines only, one whose every line is passed over alike, and one whose
 * entries and their variants hold no letter, digit or ideograph between them, such as "!!!". The
 * log has the reason of every failure. */
typedef struct pres_infile {
  uint32_t reserved; /* Not read. */
  const char* data;
  int32_t size; /* In bytes. */
} pres_infile;

/* One output of a build. */
typedef struct pres_outfile {
  int32_t kind; /* A pres_output_kind. */
  const void* data;
  int32_t size; /* In bytes. */
} pres_outfile;

/* Reads the configuration and the files that it names. Unless `config_path` is the absolute path of
 * an existing file, pres_build.cfg in the library's own directory is read; so pass NULL for that.
 * Another path is not an error, but the log says which file was read instead. A relative path in
 * the configuration is taken in its own directory, an absolute one as it stands. After a failure,
 * and after pres_build_fini, it may be called again. */
PRES_BUILD_API int pres_build_init(const char* config_path);

/* Returns a new instance, which owns the outputs of the builds that run on it. Returns NULL when
 * the library is not initialised, when PRES_MAX_INSTANCES are alive, or for lack of memory. */
PRES_BUILD_API void* pres_build_createinst(void);

/* Builds one resource. `type` names a section of the configuration; the default one has "contacts",
 * "tvchannels", "personal_dict" and "contacts_lm". When [suport_type] type is set, `type` must
 * equal one of the names between its commas. `reserved` is not read. A type whose section lacks a
 * build_type of 1 to 4, or the word_id that types 2 and 3 need, fails with PRES_ERR_BUILD_FAILED;
 * so do the contacts types when [build_type] type is set and holds no "contacts", and type 2 when
 * it holds no "tvchannels", since start-up then left out the lists that they need.
 *
 * A build also fails when the speech engine could segment none of the texts that it was given; the
 * log has the count of those it could not.
 *
 * On success `*outfiles` points to `*outfiles_count` records, at present always one. They and their
 * data stay valid until the instance begins its next build of the same kind (the two contacts types
 * are one kind), until it is destroyed, or until pres_build_fini. Threads that share an instance
 * must therefore be done with an output before any of them starts such a build. */
PRES_BUILD_API int pres_build(void* instance, const char* type, const void* reserved,
                              const pres_infile* infile, const pres_outfile** outfiles,
                              int* outfiles_count);

/* Deletes an instance with all its outputs. A handle is known by its address alone: used after
 * this, it gives PRES_ERR_INVALID_HANDLE, unless a later pres_build_createinst has returned the
 * same address, in which case the call acts on that new instance as its own handle would. So a host
 * forgets a handle when it destroys it. */
PRES_BUILD_API int pres_build_destroyinst(void* instance);

/* Releases everything, the instances that the host still holds included. Called while another
 * thread is inside pres_build_init, it returns at once; that call then does the releasing and
 * fails. */
PRES_BUILD_API int pres_build_fini(void);

#ifdef __cplusplus
}
#endif

#endif /* PRES_BUILD_H */
