/* A whole host: builds one resource from one file of GBK text and writes it to another.
 *
 *   build_resource contacts contacts.txt contacts.bin
 */
#include <pres_build.h>
#include <stdio.h>
#include <stdlib.h>

/* Reads the file at its size, but at most one byte more than the library accepts, so that it
 * refuses a longer file. */
static char* read_input(const char* path, int32_t* size) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;

  char* text = NULL;
  long length = -1;
  if (fseek(file, 0, SEEK_END) == 0) length = ftell(file);
  if (length >= 0 && fseek(file, 0, SEEK_SET) == 0) {
    if (length > PRES_MAX_INPUT_SIZE) length = PRES_MAX_INPUT_SIZE + 1L;
    text = malloc(length > 0 ? (size_t)length : 1);
    if (text != NULL) *size = (int32_t)fread(text, 1, (size_t)length, file);
  }
  if (text != NULL && ferror(file)) {
    free(text);
    text = NULL;
  }
  fclose(file);
  return text;
}

static int write_output(const char* path, const pres_outfile* output) {
  FILE* file = fopen(path, "wb");
  if (file == NULL) return 0;

  const size_t written = fwrite(output->data, 1, (size_t)output->size, file);
  return fclose(file) == 0 && written == (size_t)output->size;
}

static int build(const char* type, const pres_infile* input, const char* output_path) {
  void* instance = pres_build_createinst();
  const pres_outfile* outputs = NULL;
  int count = 0;
  int done = 0;

  const int status = pres_build(instance, type, NULL, input, &outputs, &count);
  if (status != PRES_OK) {
    fprintf(stderr, "pres_build returned %d\n", status);
  } else {
    /* The output belongs to the instance, so it is used before the instance goes. */
    done = write_output(output_path, &outputs[0]);
    if (!done) perror(output_path);
  }
  pres_build_destroyinst(instance);
  return done;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s TYPE INPUT OUTPUT\n", argv[0]);
    return EXIT_FAILURE;
  }

  pres_infile input = {0};
  char* text = read_input(argv[2], &input.size);
  if (text == NULL) {
    perror(argv[2]);
    return EXIT_FAILURE;
  }
  input.data = text;

  int done = 0;
  const int status = pres_build_init(NULL);
  if (status != PRES_OK) {
    fprintf(stderr, "pres_build_init returned %d\n", status);
  } else {
    done = build(argv[1], &input, argv[3]);
    pres_build_fini();
  }
  free(text);
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
