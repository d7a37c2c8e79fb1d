import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'build-win/**', 'node_modules/**', 'art/overrides/**'] },
  js.configs.recommended,
  {
    files: ['client/**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.browser },
    },
  },
  {
    files: ['**/*.mjs', 'eslint.config.js', 'tools/**/*.js', 'tests/**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser },
    },
  },
  {
    rules: {
      'no-unused-vars': ['error', { argsIgnorePattern: '^_', caughtErrors: 'none' }],
    },
  },
];
